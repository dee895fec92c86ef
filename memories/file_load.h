// Loading a SnapShot or ExMem file, all of it or nothing: a FileLoader reads the header and then
// the sections that follow it in order, and unless every one of them was read in full it puts the
// program's state back as it was before the load.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "memories/snapshot_header.h"
#include "memories/snapshot_text.h"

enum class FileFault { NONE, ENDS_EARLY, OTHER_KIND, OTHER_TAG, DAMAGED };

// How a load ended; the file was applied only when the fault is NONE.
struct FileLoad {
    FileFault fault = FileFault::NONE;
    int line = 0;                    // DAMAGED: the line where reading stopped, 1 the header's
    const FileKind* kind = nullptr;  // OTHER_KIND: what the file was to be
};

// Bytes of the program's state that a load may change.
struct FileLoadPlace {
    void* at;
    size_t size;
};
template <typename T>
FileLoadPlace file_load_place(T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    return {&value, sizeof value};
}

class FileLoader {
public:
    // Copies the places before anything is read from text.
    FileLoader(std::string_view text, std::initializer_list<FileLoadPlace> places);
    // Puts the places back unless the load found no fault.
    ~FileLoader();
    FileLoader(const FileLoader&) = delete;
    FileLoader& operator=(const FileLoader&) = delete;

    // Reads the header line: ENDS_EARLY when nothing follows it, OTHER_KIND when its kind word is
    // not kind's, OTHER_TAG when kind's test refuses it.
    void header(const FileKind& kind);
    // Reads one section (a row, the status block) after those before it read without a fault:
    // read takes it from the scan and returns true when it read every field of it.
    template <typename Read>
    void section(Read read) {
        if (result_.fault == FileFault::NONE && !read(file_)) section_failed();
    }

    FileLoad result() const { return result_; }

private:
    // ENDS_EARLY when the text ran out, otherwise DAMAGED where the scan stopped.
    void section_failed();

    FileScan file_;
    std::vector<FileLoadPlace> places_;
    std::string saved_;
    FileLoad result_;
};

// The reason the file error box gives for a load's fault.
std::string file_load_reason(const FileLoad& load);

// When the load found a fault, shows the file error box with the name field's text and the
// reason. True when the file was loaded.
bool file_load_reported(const FileLoad& load, const char* field);
