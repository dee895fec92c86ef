/*
 * Makes a load all-or-nothing by copying the listed places first and copying them back on
 * destruction when a fault was recorded. The first fault in header or section sticks and later
 * sections are skipped. The caller takes result() before the loader goes out of scope.
 */
#include "memories/file_load.h"

#include <cstring>

#include "panel/error_box.h"

FileLoader::FileLoader(std::string_view text, std::initializer_list<FileLoadPlace> places)
    : file_(text), places_(places) {
    for (const FileLoadPlace& p : places_) saved_.append(static_cast<const char*>(p.at), p.size);
}

FileLoader::~FileLoader() {
    if (result_.fault == FileFault::NONE) return;
    size_t from = 0;
    // Walks the places in the constructor's order, since saved_ holds them end to end: sizes 4 and
    // 6 sit at offsets 0 and 4.
    for (const FileLoadPlace& p : places_) {
        std::memcpy(p.at, saved_.data() + from, p.size);
        from += p.size;
    }
}

void FileLoader::header(const FileKind& kind) {
    FileHeader words;
    file_header_read(file_, words);
    // Tested first, so a file cut inside its header is not taken for another kind.
    if (file_.at_end())
        result_.fault = FileFault::ENDS_EARLY;
    else if (std::strcmp(words.kind, kind.word) != 0)
        result_ = {FileFault::OTHER_KIND, 0, &kind};
    else if (!kind.accepted(words.kind, words.tag))
        result_.fault = FileFault::OTHER_TAG;
}

void FileLoader::section_failed() {
    if (file_.at_end())
        result_.fault = FileFault::ENDS_EARLY;
    else
        result_ = {FileFault::DAMAGED, file_.line()};
}

std::string file_load_reason(const FileLoad& load) {
    switch (load.fault) {
        case FileFault::NONE:
            return "";
        case FileFault::ENDS_EARLY:
            return "file ends early";
        case FileFault::OTHER_KIND:
            return load.kind->other_kind;
        case FileFault::OTHER_TAG:
            return "from another model/version";
        case FileFault::DAMAGED:
            return "damaged line " + std::to_string(load.line);
    }
    return "";
}

bool file_load_reported(const FileLoad& load, const char* field) {
    if (load.fault == FileFault::NONE) return true;
    error_box_file(field, file_load_reason(load).c_str());
    return false;
}
