#pragma once

#include <QString>

#include <sys/stat.h>

// The owner and mode a new file takes: those of `ownerFrom` when that
// exists, else the owner of the new file's folder, the mode left to umask.
struct Ownership {
    struct stat st {};
    bool keepMode = false;
    bool known = false;
};

Ownership ownershipFor(const QString &folder, const QString &ownerFrom);

// Gives an open file its owner and mode. Only root may give a file away;
// anyone else's new file is their own.
bool applyOwnership(int fd, const Ownership &o);

// The system's reason for the error number `error`, in the user's language.
QString systemReason(int error);
