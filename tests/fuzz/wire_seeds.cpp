#include <cstdio>
#include <filesystem>

#include "net/wire/catalogue.h"
#include "net/wire/message_filler.h"
#include "platform/io/files.h"

// One sound frame of every message class, each field and list filled, as our own writer makes it. The wire
// fuzzer starts from these, so that its mutations begin inside the bodies rather than at the framing.
// `wire_seeds FOLDER` writes a file a class, and FOLDER.list, which names them all for -seed_inputs=@.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: wire_seeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::remove_all(folder);
    std::string list;
    for (const MessageClass* messageClass : MessageCatalogue::All()) {
        const Ref<QZPacketBase> message = messageClass->Create();
        MessageFiller filler;
        message->Serialize(filler);
        Bytes frame;
        if (!message->WritePacket(frame, 0)) {
            std::fprintf(stderr, "wire_seeds: %s does not fit a frame\n",
                         std::string(messageClass->name).c_str());
            return 1;
        }
        const std::filesystem::path file = folder / std::string(messageClass->name);
        Files::Write(file, frame);
        list += (list.empty() ? "" : ",") + file.string();
    }
    Files::Write(folder.string() + ".list", list);
    return 0;
}
