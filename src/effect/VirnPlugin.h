// The effect's parameters as an image-editor host hands them over and takes them back. A plain value.
#pragma once

#include "effect/VirnOption.h"

struct VirnPlugin : VirnOption {
    /// Appends one parameter for each field.
    void unloadTo(Nirax::ptree& tree) const { virnOptionFields.writeTree(*this, tree); }

    /// Every field takes the tree's value, brought into its range, or else its default.
    void loadFrom(const Nirax::ptree& tree) { virnOptionFields.readTree(tree, *this); }
};
