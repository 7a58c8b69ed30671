#pragma once

#include <map>

#include "qozubu/containers.h"

namespace nQOKRXS100 {

/// An ordered map on the platform's heap, which never throws. A value stays where it is until it is erased.
template <class tKey, class T, class tLess = std::less<>>
class tMap {
public:
    /// False when memory is short. A key that is present keeps its value.
    [[nodiscard]] bool insert(tKey key, T value) noexcept
    {
        return tryAllocating("map", [&] { _entries.try_emplace(std::move(key), std::move(value)); });
    }

    /// Null when the key is absent.
    const T* find(const tKey& key) const
    {
        const auto entry = _entries.find(key);
        return entry == _entries.end() ? nullptr : &entry->second;
    }

    bool contains(const tKey& key) const { return _entries.contains(key); }
    void erase(const tKey& key) noexcept { _entries.erase(key); }
    void clear() noexcept { _entries.clear(); }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::map<tKey, T, tLess, tPlatformAllocator<std::pair<const tKey, T>>> _entries;
};

} // namespace nQOKRXS100
