// Parameters as an image-editor host exchanges them: a property tree with one child "z" a parameter, which holds its
// value "v", its code "n", its type "t" and flags "f". Any thread.
#pragma once

#include "settings/FourCharCode.h"

#include <QString>
#include <boost/property_tree/ptree_fwd.hpp>

#include <cstddef>
#include <functional>
#include <string>

namespace Nirax {

using boost::property_tree::ptree;

void glue_addIntParam(ptree& tree, FourCharCode code, int value);
void glue_addDoubleParam(ptree& tree, FourCharCode code, double value);
void glue_addBooleanParam(ptree& tree, FourCharCode code, bool value);
void glue_addStringParam(ptree& tree, FourCharCode code, const std::string& value);

/// Calls `read` with the code and the node of every parameter. One that lacks its code, or on which `read` meets a
/// tree error, is logged and skipped.
void glue_readParams(const ptree& tree, const std::function<void(FourCharCode, const ptree& node)>& read);

/// The four characters when all are printable, else "0x" and eight hexadecimal digits.
std::string codeAsString(FourCharCode code);

/// The inverse of codeAsString(); 0 for a text of neither form.
FourCharCode codeFromString(const std::string& text);

/// Copies the text as UTF-8 into a buffer of at least one byte, cut to fit and always terminated.
void glue_strcpy(char* buffer, const QString& text, int size);
QString glue_strcpy(const char* text);

/// What is left of a text that has been through such a buffer.
QString glue_fitted(const QString& text, int size);

/// Puts the text into a host's array as UTF-8, cut before the first character that would not fit whole, and ended by
/// a NUL byte.
template <std::size_t size>
void copyToArray(char (&array)[size], const QString& text) {
    glue_strcpy(array, glue_fitted(text, int(size)), int(size));
}

/// A host may fill the whole array: the text ends at the first NUL byte or at the array's end.
template <std::size_t size>
QString textOfArray(const char (&array)[size]) {
    return QString::fromUtf8(array, qsizetype(qstrnlen(array, size)));
}

} // namespace Nirax
