#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Writes a whole file, making its folders first.
inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A whole file's bytes; empty when it cannot be read.
inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}
