// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/mman.h>

#include <cstdlib>
#include <new>

namespace vellisk::code {

// Memory for the tables of pairs, tens of megabytes filled once: in 2 MiB
// pages where the kernel allows them, so that filling them takes hundreds of
// page faults rather than thousands (most of a table's cost on a virtual machine).
template <class T>
struct LargeAllocator {
    using value_type = T;
    static constexpr std::size_t huge_page = std::size_t(2) << 20;

    LargeAllocator() = default;
    template <class U>
    LargeAllocator(const LargeAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t n)
    {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < huge_page)
            return static_cast<T*>(::operator new(bytes));
        void* memory = std::aligned_alloc(huge_page, (bytes + huge_page - 1) / huge_page * huge_page);
        if (!memory)
            throw std::bad_alloc();
        madvise(memory, bytes, MADV_HUGEPAGE);
        return static_cast<T*>(memory);
    }

    void deallocate(T* p, std::size_t n)
    {
        if (n * sizeof(T) < huge_page)
            ::operator delete(p);
        else
            std::free(p);
    }

    friend bool operator==(const LargeAllocator&, const LargeAllocator&) { return true; }
};

} // namespace vellisk::code
