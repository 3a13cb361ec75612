// Profiles and shorthands shared by the colour engine's tests.
#pragma once

#include "cmm/InternalProcessing.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace Nirax::CMM::Test {

using enum icRenderingIntent;
using Space = icColorSpaceSignature;

inline cGammaTable gammaCurve(float gamma, int samples = 1024) {
    return cGammaTable().Build(samples, Curve_Gamma, &gamma);
}

inline cProfile::ptr_t labProfile() {
    return cProfile::CreateLab(&sCIExyY().Set(D50));
}

inline cProfile::ptr_t grayProfile() {
    const cGammaTable curve = gammaCurve(2, 256);
    return cProfile::CreateGray(&sCIExyY().Set(D50), &curve);
}

inline QByteArray saved(const cProfile& profile) {
    QBuffer buffer;
    EXPECT_TRUE(profile.Save(buffer));
    return buffer.data();
}

/// Null where loading fails.
inline cProfile::ptr_t loaded(const QByteArray& bytes) {
    auto profile = makeSmart<cProfile>();
    return profile->Load(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size()) ? profile : nullptr;
}

/// Between the 16-bit device values of two profiles.
inline cXForm transform(const cProfile::ptr_t& from, const cProfile::ptr_t& to, icRenderingIntent intent = Perceptual,
                        XFormFlags flags = XForm_NoPrecalc, const cProfile::ptr_t& proof = nullptr) {
    return {from.get(),  FormatDevice16(ChannelsOf(from->ColorSpace())),
            to.get(),    FormatDevice16(ChannelsOf(to->ColorSpace())),
            intent,      flags,
            proof.get(), RelativeColorimetric};
}

inline WorkingPixel convert(const cXForm& xform, const WorkingPixel& in) {
    EXPECT_TRUE(xform.IsValid());
    WorkingPixel out{};
    cInternalProcessing(xform).Do(in.data(), out.data(), 1);
    return out;
}

inline sCIELab labOf(const WorkingPixel& words) {
    return sCIELab().SetFromFixed(words.data());
}

inline WorkingPixel rgb8(int red, int green, int blue) {
    return {ByteToWord(red), ByteToWord(green), ByteToWord(blue)};
}

/// The largest difference in any channel, in 8-bit steps.
inline double distance8(const WorkingPixel& a, const WorkingPixel& b) {
    int largest = 0;
    for (int i = 0; i < MaxChannels; ++i)
        largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest / 257.0;
}

/// Collects the log while it lives.
class Log {
public:
    Log()
        : m_previous(
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { s_text += text; })) {
        s_text.clear();
    }
    ~Log() { qInstallMessageHandler(m_previous); }

    std::string take() { return std::exchange(s_text, {}).toStdString(); }

private:
    static inline QString s_text;
    QtMessageHandler m_previous;
};

} // namespace Nirax::CMM::Test
