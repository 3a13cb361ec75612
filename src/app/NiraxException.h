// What is thrown when the program finds its own installation broken. main() reports it.
#pragma once

#include <stdexcept>

namespace Nirax {

class NiraxException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Nirax
