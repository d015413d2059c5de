#pragma once

#include <filesystem>

// Writes a demo content folder `root`/kavelinapp: the app's built-in regions, invented advertisers
// (two or three per region, besides the maker in every region) with their banners, an update number and
// zeroed counters. Refuses a folder that already holds content, so seeding never resets live counters.
// Throws std::runtime_error with the reason when it cannot write.
void WriteDemoContent(const std::filesystem::path& root);
