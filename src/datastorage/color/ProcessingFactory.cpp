#include "datastorage/color/ProcessingFactory.h"

#include "datastorage/color/ConversionKernels.h"
#include "datastorage/color/FormatWords.h"
#include "datastorage/color/ProfileRegistry.h"

namespace Nirax::DataStorage {

using namespace CMM;

namespace {

bool isSupported(cColorFormat format) {
    return format.HasValidSampleCode() && !format.HasReservedBit() && !format.HasFlavor();
}

} // namespace

bool IsColorConversionNeeded(ColorSpace sourceSpace, const cProfile::ptr_t& sourceProfile, ColorSpace targetSpace,
                             const cProfile::ptr_t& targetProfile) {
    if (sourceSpace != targetSpace)
        return true;
    return sourceProfile != targetProfile
           && ProfileOrDefault(sourceProfile, sourceSpace) != ProfileOrDefault(targetProfile, targetSpace);
}

cProcessing::ptr_t GetProcessingCMM(const PixelFormat& sourceFormat, const cProfile::ptr_t& sourceProfile,
                                    const PixelFormat& targetFormat, const cProfile::ptr_t& targetProfile,
                                    icRenderingIntent intent, icRenderingIntent proofIntent, XFormFlags flags) {
    const ColorSpace sourceSpace = sourceFormat.channels().colorSpace();
    const ColorSpace targetSpace = targetFormat.channels().colorSpace();
    if (!IsColorConversionNeeded(sourceSpace, sourceProfile, targetSpace, targetProfile))
        return {};

    const cProfile::ptr_t input = ProfileOrDefault(sourceProfile, sourceSpace);
    const cProfile::ptr_t output = ProfileOrDefault(targetProfile, targetSpace);
    if (!input || !output)
        return {};

    const unsigned inputWord = PixelFormat2CMM_PF(sourceFormat);
    const unsigned outputWord = PixelFormat2CMM_PF(targetFormat);
    const cManagerCMM_XForm* cache = ManagerCMM_XForm();
    if (inputWord == 0 || outputWord == 0 || !cache)
        return {};

    const cXForm::ptr_t xform = cache->Get(input, inputWord, output, outputWord, {}, intent, proofIntent, flags);
    return xform ? GetXFormProcessing(xform) : cProcessing::ptr_t();
}

cProcessing::ptr_t GetDirectProcessingCMM(const PixelFormat& sourceFormat, const cProfile::ptr_t& sourceProfile,
                                          const PixelFormat& targetFormat, const cProfile::ptr_t& targetProfile) {
    return GetProcessingCMM(sourceFormat, sourceProfile, targetFormat, targetProfile, DefaultIntent, DefaultIntent,
                            XForm_NoPrecalc);
}

cProcessing::ptr_t GetXFormProcessing(const cXForm::ptr_t& xform) {
    if (!xform || !xform->IsValid()) {
        qCritical("XForm not valid\n");
        return {};
    }
    if (!isSupported(cColorFormat(xform->InputFormat())) || !isSupported(cColorFormat(xform->OutputFormat()))) {
        qCritical("Pixel format not supported\n");
        return {};
    }
    const cProcessing::ptr_t kernel = MakeCompiledProcessing(xform);
    return kernel ? kernel : cProcessing::ptr_t(new cDefCMMProcessing(xform));
}

} // namespace Nirax::DataStorage
