#include <cstdio>

#include "platform/core/encoding.h"
#include "platform/io/files.h"

// The picture fuzzer's seeds, which the repository keeps as base64 texts: each file NAME.b64 of TEXTS is
// written to OUTPUT as the picture NAME. `picture_seeds TEXTS OUTPUT`.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: picture_seeds TEXTS OUTPUT\n");
        return 2;
    }
    try {
        for (const std::filesystem::path& text : Files::List(argv[1])) {
            if (text.extension() != ".b64") continue;
            const std::optional<Bytes> picture = FromBase64(Files::ReadText(text));
            if (!picture) throw FileError(text, "is not base64");
            Files::Write(std::filesystem::path(argv[2]) / text.stem(), *picture);
        }
    } catch (const FileError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
