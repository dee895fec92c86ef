// The radios the build holds, as torva-csv finds them: by the name radiosim gives them, and by
// the header of a file one of their programs wrote.
#pragma once

#include <span>
#include <string_view>

#include "memories/snapshot_header.h"
#include "shell/model_program.h"

const ModelProgram* csv_model_named(std::span<const ModelProgram> programs, std::string_view key);

// The header line of a SnapShot or ExMem file's bytes, as the programs read it.
FileHeader csv_file_header(std::string_view bytes);
// The radio whose program wrote a header with this tag, of any version: the part of its own tag
// up to the '/' is the tag's ("NAME/v0.90" is the program whose tag is "NAME/v..."). nullptr for
// none.
const ModelProgram* csv_model_of_tag(std::span<const ModelProgram> programs, const char* tag);
