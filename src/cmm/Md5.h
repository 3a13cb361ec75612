// The MD5 digest (RFC 1321), which identifies a version 4 profile.
#pragma once

#include <QCryptographicHash>

#include <algorithm>
#include <array>

namespace Nirax::CMM {

struct MD5_CTX {
    QCryptographicHash hash{QCryptographicHash::Md5};
};

inline void MD5Init(MD5_CTX& context) {
    context.hash.reset();
}

inline void MD5Update(MD5_CTX& context, QByteArrayView bytes) {
    context.hash.addData(bytes);
}

inline std::array<unsigned char, 16> MD5Final(MD5_CTX& context) {
    std::array<unsigned char, 16> digest;
    std::ranges::copy(context.hash.resultView(), digest.begin());
    return digest;
}

} // namespace Nirax::CMM
