#include "settings/HostExchange.h"

#include <boost/property_tree/ptree.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace Nirax {
namespace {

template <class Value>
void addParam(ptree& tree, FourCharCode code, FourCharCode type, const Value& value) {
    ptree node;
    node.put("v", value);
    node.put("n", codeAsString(code));
    node.put("t", codeAsString(type));
    node.put("f", 0);
    tree.add_child("z", node);
}

} // namespace

void glue_addIntParam(ptree& tree, FourCharCode code, int value) {
    addParam(tree, code, "long"_key, value);
}

void glue_addDoubleParam(ptree& tree, FourCharCode code, double value) {
    addParam(tree, code, "doub"_key, value);
}

void glue_addBooleanParam(ptree& tree, FourCharCode code, bool value) {
    addParam(tree, code, "bool"_key, value ? 1 : 0);
}

void glue_addStringParam(ptree& tree, FourCharCode code, const std::string& value) {
    addParam(tree, code, "TEXT"_key, value);
}

void glue_readParams(const ptree& tree, const std::function<void(FourCharCode, const ptree&)>& read) {
    for (const auto& [name, node] : tree) {
        try {
            read(codeFromString(node.get<std::string>("n")), node);
        } catch (const boost::property_tree::ptree_error& error) {
            qCritical("ptree_error caught, %s\n", error.what());
        }
    }
}

std::string codeAsString(FourCharCode code) {
    std::string characters = unpackCode(code);
    if (std::ranges::all_of(characters, [](unsigned char c) { return c >= 0x20 && c <= 0x7F; }))
        return characters;
    return QString::asprintf("0x%08X", static_cast<std::uint32_t>(code)).toStdString();
}

FourCharCode codeFromString(const std::string& text) {
    if (text.size() == 4)
        return packCode(text);
    if (text.starts_with("0x"))
        return static_cast<std::uint32_t>(std::strtoul(text.c_str() + 2, nullptr, 16));
    return 0;
}

void glue_strcpy(char* buffer, const QString& text, int size) {
    if (text.isEmpty()) {
        buffer[0] = '\0';
        return;
    }
    std::strncpy(buffer, text.toUtf8().constData(), static_cast<std::size_t>(size - 1));
    buffer[size - 1] = '\0';
}

QString glue_strcpy(const char* text) {
    return QString::fromUtf8(text);
}

// A cut inside a character would hand the host bytes that are no UTF-8, and read back as a replacement character that
// is longer than the part it stands for: the cut falls before that character.
QString glue_fitted(const QString& text, int size) {
    const QByteArray whole = text.toUtf8();
    qsizetype end = std::min(whole.size(), qsizetype(std::max(size - 1, 0)));
    if (const qsizetype zero = whole.indexOf('\0'); zero >= 0)
        end = std::min(end, zero);
    while (end > 0 && end < whole.size() && (uchar(whole[end]) & 0xC0) == 0x80)
        --end;
    return QString::fromUtf8(whole.first(end));
}

} // namespace Nirax
