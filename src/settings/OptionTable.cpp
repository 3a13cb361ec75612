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

void addParam(ptree& tree, FourCharCode key, const QString& value, HostText form) {
    const QByteArray bytes = form == HostText::EightBit ? value.toLatin1() : value.toUtf8();
    glue_addStringParam(tree, key, bytes.toStdString());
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

void readParam(const ptree& node, QString& value, HostText form) {
    const std::string bytes = node.get<std::string>(valueKey);
    value = form == HostText::EightBit ? QString::fromLatin1(bytes) : QString::fromStdString(bytes);
}

} // namespace Nirax::Detail
