/*
 * Tells whether a stream leads to a terminal; a null one does not.
 */
#include "platform/terminal.h"

#include <unistd.h>

bool isTerminal(FILE *stream)
{
    return stream && ::isatty(::fileno(stream)) == 1;
}
