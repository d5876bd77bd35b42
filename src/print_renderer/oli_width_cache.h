// The cache of measured text widths of the print-list renderer (internal to its folder): a width
// by its key (the face, the symbol switch and the text's bytes), found by the key's FNV-1a hash
// with linear probing in a table of a power of two slots, never fuller than four fifths.  Holding
// max_entries texts it is emptied before the next one goes in, so its size stays bounded whatever
// the document.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class OliWidthCache {
public:
    explicit OliWidthCache(std::size_t max_entries) : max_entries_(max_entries) {}
    // The width kept for the key, or null.
    const double* Find(std::string_view key) const;
    // Keeps the width for a key not yet held.
    void Insert(std::string_view key, double width);
    std::size_t Size() const { return count_; }

private:
    struct Slot {
        std::uint64_t hash;
        std::string key;
        double width;
        bool used;
    };
    static std::uint64_t Hash(std::string_view key);
    void Grow();

    std::size_t max_entries_;
    std::size_t count_ = 0;
    std::vector<Slot> slots_;
};
