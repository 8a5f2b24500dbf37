// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// effect-lists [--roff] TEMPLATE OUTPUT: a file of the program's (a manual
// page, the completion, the AppStream entry) written from its template,
// each @NAME@ in it replaced by that list of the effect table. A build tool:
// linked with the effects, so that what it writes names every effect the
// build has, a test build's too.
#include "effects/effectlists.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

int main(int argc, char *argv[])
{
    const bool roff = argc > 1 && std::strcmp(argv[1], "--roff") == 0;
    if (argc != 3 + int(roff)) {
        std::fprintf(stderr, "usage: effect-lists [--roff] TEMPLATE OUTPUT\n");
        return 2;
    }
    const char *source = argv[1 + int(roff)];
    const char *output = argv[2 + int(roff)];
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "effect-lists: cannot read %s\n", source);
        return 1;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string unknown;
    const std::optional<std::string> filled = filledTemplate(text, roff, &unknown);
    if (!filled) {
        std::fprintf(stderr, "effect-lists: %s names the list @%s@, which there is not\n", source, unknown.c_str());
        return 1;
    }
    // The output's folder made where it is not yet (build/tests/effect-lists/man/en).
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(output).parent_path(), ignored);
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << *filled;
    out.close();
    if (!out) {
        std::fprintf(stderr, "effect-lists: cannot write %s\n", output);
        return 1;
    }
    return 0;
}
