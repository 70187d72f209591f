#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// The fuzzed bytes as a file named `name`, for readers that take a file
// name. Every input of a process goes to one scratch folder in TMPDIR, made
// on first use and removed at exit.
QString writeFuzzInput(const uint8_t *data, size_t size, const QString &name);

// The scratch folder itself, for targets that write beside the input.
QString fuzzScratchFolder();

// Ends the run as a finding: libFuzzer keeps the input that led here.
[[noreturn]] void fuzzFailure(const char *what);
