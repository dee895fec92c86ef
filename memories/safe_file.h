// Whole-file reads with a size bound, and saves that replace a file only once the new content
// is safely on disk.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

// Reads at most limit bytes of the file into text. 0 done; -1 with errno set. Opening never
// waits for a writer, so a FIFO without one reads as empty.
int safe_file_read(const char* path, std::string& text, size_t limit);

// Replaces the file's content with bytes: they are written to a new file in the same directory,
// flushed to the disk and renamed over the old name, so a failure part-way leaves the old file
// as it was and no new file behind. A file that exists must be writable, as an in-place save
// would need; it keeps its permissions, and a symbolic link is followed to the file it names.
// A path naming no regular file (a device) is written in place. 0 done; -1 with errno set.
int safe_file_replace(const char* path, std::string_view bytes);

// Whether writing the path would replace what is there: a regular file or a block device,
// through symbolic links (the exports keep such an output unless told to replace it). A character
// device or a FIFO is only written to, and a directory fails on its own.
bool safe_file_output_exists(const char* path);

// The text written to the stream and flushed; false with errno set (EIO where the stream set
// none) when it could not be written.
bool safe_stream_write(std::ostream& out, std::string_view text);

// The write the saves use (write(2) when nullptr); tests put in one that fails.
using SafeFileWriter = ssize_t (*)(int fd, const void* data, size_t size);
void safe_file_set_writer(SafeFileWriter writer);
