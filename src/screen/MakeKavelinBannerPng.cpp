// Writes the built-in banner as a C++ source holding its PNG bytes: the build encodes it once, the app
// never does. Usage: make-kavelin-banner-png OUTPUT.cpp
#include "platform/sim/SimPictureCodec.h"
#include "screen/KavelinBanner.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make-kavelin-banner-png OUTPUT.cpp\n", stderr);
        return 2;
    }
    const auto png = SimPictureCodec().EncodePng(KavelinBanner());
    if (png.empty())
        return 1;
    std::ofstream out(argv[1], std::ios::binary);
    out << "// Made by make-kavelin-banner-png from KavelinBanner(); not edited by hand.\n"
           "#include \"screen/KavelinBanner.h\"\n\n"
           "namespace {\n\nconstexpr unsigned char Png[] = {";
    for (std::size_t i = 0; i < png.size(); ++i)
        out << (i % 24 == 0 ? "\n    " : " ") << static_cast<unsigned>(static_cast<unsigned char>(png[i]))
            << ',';
    out << "\n};\n\n} // namespace\n\n"
           "std::string_view KavelinBannerPng() {\n"
           "    return {reinterpret_cast<const char*>(Png), sizeof(Png)};\n}\n";
    return out.good() ? 0 : 1;
}
