#include "settings/OptionTable.h"

#include <boost/property_tree/ptree.hpp>

namespace Nirax::Detail {

constexpr char valueKey[] = "v";

void addParam(ptree& tree, FourCharCode key, bool value) {
    glue_addBooleanParam(tree, key, value);
}

void addParam(ptree& tree, FourCharCode key, int value) {
    glue_addIntParam(tree, key, value);
}

void addParam(ptree& tree, FourCharCode key, unsigned value) {
    glue_addIntParam(tree, key, int(value));
}

void addParam(ptree& tree, FourCharCode key, const QString& value) {
    glue_addStringParam(tree, key, value.toStdString());
}

void readParam(const ptree& node, bool& value) {
    value = node.get<int>(valueKey) != 0;
}

void readParam(const ptree& node, int& value) {
    value = node.get<int>(valueKey);
}

void readParam(const ptree& node, unsigned& value) {
    value = unsigned(node.get<long long>(valueKey));
}

void readParam(const ptree& node, QString& value) {
    value = QString::fromStdString(node.get<std::string>(valueKey));
}

} // namespace Nirax::Detail
