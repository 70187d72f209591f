// The download module: DownloadFile, with Qt Network, loaded by the tray
// when it first downloads.
#include "platform/network/downloadfile.h"

extern "C" Q_DECL_EXPORT void *quilltray_module_entry(const void *limits)
{
    return newDownloadFile(limits);
}
