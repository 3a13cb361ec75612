// How a job on a picture ends for the user: with nothing to tell, or with a failure and its words. The window's loads,
// renderings and saves end in one, and so does each file of a batch. Any thread.
#pragma once

#include <QString>

#include <optional>

namespace Nirax {

struct Failure {
    QString title; ///< A heading such as "Save Error"; for a file of a batch, its path.
    QString text;  ///< Why.
};

/// Empty when the job succeeded, or was cancelled and so has nothing to tell.
using Outcome = std::optional<Failure>;

} // namespace Nirax
