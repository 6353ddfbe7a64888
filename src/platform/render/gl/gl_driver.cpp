/*
 * Lists the libraries loaded in the process and reopens those whose path holds a driver mark, so
 * that they are never unloaded.
 */
#include "platform/render/gl/gl_driver.h"

#include <string>
#include <string_view>
#include <vector>

#include <dlfcn.h>
#include <link.h>

void KeepGlDriverLoaded() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& library : libraries) {
        for (const std::string_view mark : {"_dri.so", "_mesa.so", "libgallium"}) {
            // RTLD_NOLOAD loads nothing new; the call only adds RTLD_NODELETE to a library already
            // in memory.
            if (library.find(mark) != std::string::npos)
                dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        }
    }
}
