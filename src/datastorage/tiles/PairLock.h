// Holds the spin locks of two objects of one kind, taken in order of address so that two threads working on the
// same pair in opposite roles cannot wait for each other. The two may be one and the same.
#pragma once

#include "base/SpinLock.h"

#include <algorithm>
#include <functional>
#include <mutex>

namespace Nirax::DataStorage {

class PairLock {
public:
    PairLock(SpinLock& a, SpinLock& b) : m_first(*std::min(&a, &b, std::less<>())) {
        if (&a != &b)
            m_second = std::unique_lock(*std::max(&a, &b, std::less<>()));
    }

private:
    std::unique_lock<SpinLock> m_first;
    std::unique_lock<SpinLock> m_second;
};

} // namespace Nirax::DataStorage
