#pragma once

namespace bottles {

// While it lives, slot points at replacement; its end puts back whatever slot held before, so
// overrides nest and the newest one is in effect. For a seam that must stay global and that only
// one thread uses: the slot is a plain pointer.
template <typename T> class TScopedOverride {
public:
    TScopedOverride(T*& slot, T& replacement) noexcept : slot_(slot), previous_(slot) {
        slot_ = &replacement;
    }
    ~TScopedOverride() { slot_ = previous_; }

    TScopedOverride(const TScopedOverride&) = delete;
    TScopedOverride& operator=(const TScopedOverride&) = delete;
    TScopedOverride(TScopedOverride&&) = delete;
    TScopedOverride& operator=(TScopedOverride&&) = delete;

private:
    T*& slot_;
    T* previous_;
};

} // namespace bottles
