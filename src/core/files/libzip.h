#pragma once

#include <QString>

#include <zip.h>

// libzip, loaded the first time an archive is read or written. Most runs
// never touch an archive, and loading libzip with the libraries it needs
// (libcrypto among them) at start costs every console command about a
// quarter of its start-up.
#define QUILLTRAY_LIBZIP_FUNCTIONS(X)                                                                        \
    X(zip_open)                                                                                              \
    X(zip_close)                                                                                             \
    X(zip_discard)                                                                                           \
    X(zip_strerror)                                                                                          \
    X(zip_error_init_with_code)                                                                              \
    X(zip_error_strerror)                                                                                    \
    X(zip_error_fini)                                                                                        \
    X(zip_error_init)                                                                                        \
    X(zip_error_set)                                                                                         \
    X(zip_error_to_data)                                                                                     \
    X(zip_get_num_entries)                                                                                   \
    X(zip_get_name)                                                                                          \
    X(zip_stat_index)                                                                                        \
    X(zip_fopen_index)                                                                                       \
    X(zip_fread)                                                                                             \
    X(zip_fclose)                                                                                            \
    X(zip_file_strerror)                                                                                     \
    X(zip_file_get_external_attributes)                                                                      \
    X(zip_file_set_external_attributes)                                                                      \
    X(zip_file_set_mtime)                                                                                    \
    X(zip_file_add)                                                                                          \
    X(zip_set_file_compression)                                                                              \
    X(zip_source_file)                                                                                       \
    X(zip_source_function)                                                                                   \
    X(zip_source_free)                                                                                       \
    X(zip_register_progress_callback_with_state)

struct LibZip {
#define QUILLTRAY_LIBZIP_MEMBER(name) decltype(&::name) name = nullptr;
    QUILLTRAY_LIBZIP_FUNCTIONS(QUILLTRAY_LIBZIP_MEMBER)
#undef QUILLTRAY_LIBZIP_MEMBER
    QString problem; // why libzip could not be loaded; empty when it was
};

// The library, loaded once (from any thread). When `problem` is set no
// function may be called.
const LibZip &libzip();
