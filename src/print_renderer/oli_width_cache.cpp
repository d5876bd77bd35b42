// The width cache of the print-list renderer: open addressing on the key's FNV-1a hash.
#include "print_renderer/oli_width_cache.h"

#include <utility>

std::uint64_t OliWidthCache::Hash(std::string_view key) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : key) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

const double* OliWidthCache::Find(std::string_view key) const {
    if (slots_.empty()) return nullptr;
    const std::uint64_t hash = Hash(key);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (!s.used) return nullptr;
        if (s.hash == hash && s.key == key) return &s.width;
    }
}

void OliWidthCache::Insert(std::string_view key, double width) {
    if (count_ >= max_entries_) {
        std::vector<Slot>().swap(slots_);
        count_ = 0;
    }
    if ((count_ + 1) * 5 > slots_.size() * 4) Grow();
    const std::uint64_t hash = Hash(key);
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    while (slots_[i].used) i = (i + 1) & mask;
    slots_[i] = Slot{hash, std::string(key), width, true};
    ++count_;
}

void OliWidthCache::Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 1024 : 2 * old.size(), Slot{0, std::string(), 0.0, false});
    const std::size_t mask = slots_.size() - 1;
    for (Slot& s : old) {
        if (!s.used) continue;
        std::size_t i = s.hash & mask;
        while (slots_[i].used) i = (i + 1) & mask;
        slots_[i] = std::move(s);
    }
}
