// How a transform chooses its stages from the profiles, and folds them into one table.
#include "cmm/BlackPoint.h"
#include "cmm/InternalProcessing.h"

namespace Nirax::CMM {

namespace {

using enum icRenderingIntent;
using Tag = icTagSignature;
using Space = icColorSpaceSignature;
using Class = icProfileClassSignature;
using Mode = cConversion::eMode;

bool Fail(const char* message) {
    qCritical("%s", message);
    return false;
}

// A word without a colour space suits any profile.
bool Suits(unsigned format, Space space) {
    const eColorSpace named = cColorFormat(format).ColorSpace();
    return named == eColorSpace::None || named == ColorSpace_ICC2CMM(space);
}

Mode ModeOf(const cProfile& profile) {
    if (profile.PCS() == Space::Lab)
        return Mode::Lab;
    if (profile.PCS() != Space::XYZ)
        qCritical("Invalid PCS\n");
    return Mode::XYZ;
}

// The intent's tag, else the perceptual one, else none.
Tag AvailableTag(const cProfile& profile, icRenderingIntent intent, eUsedDirection direction) {
    for (const Tag tag : {TableTagFor(intent, direction), TableTagFor(Perceptual, direction)})
        if (profile.HasTag(tag))
            return tag;
    return Tag::None;
}

// Copies a profile's table, provided that its channel counts are those that the spaces call for.
bool TakeTable(cLUT& lut, const cProfile& profile, Tag tag, int inputs, int outputs) {
    const cLUT* table = profile.Tag<cLUT>(tag);
    if (!table || !table->Maps(inputs, outputs))
        return false;
    lut = *table;
    return true;
}

bool FitsShaper(Space space) {
    return space == Space::Gray || ChannelsOf(space) == 3;
}

// The neutral axis of these spaces is the diagonal that all tetrahedra of a cell share.
bool PrefersTetrahedra(Space space) {
    return space == Space::RGB || space == Space::CMY;
}

cConversion::sSide SideOf(const cProfile& profile, Mode mode) {
    cConversion::sSide side{mode, profile.MediaBlackPoint(), profile.MediaWhitePoint(), profile.Illuminant(), {}};
    profile.ChromaticAdaptationMatrix(side.adaptation);
    return side;
}

} // namespace

int GridPointsFor(icColorSpaceSignature space, XFormFlags flags) {
    const int channels = ChannelsOf(space);
    const bool high = flags & XForm_HighResPrecalc;
    const bool low = !high && flags & XForm_LowResPrecalc;
    if (channels > 4)
        return low ? 6 : 7;
    if (channels == 4)
        return high ? 23 : 17;
    if (high)
        return 49;
    return low && channels > 1 ? 17 : 33;
}

cXForm::cXForm(const cProfile* input, unsigned inputFormat, const cProfile* output, unsigned outputFormat,
               icRenderingIntent intent, XFormFlags flags, const cProfile* proof, icRenderingIntent proofIntent)
    : m_flags(flags), m_inputFormat(inputFormat), m_outputFormat(outputFormat), m_intent(intent),
      m_proofIntent(proofIntent) {
    if (!IsValidIntent(intent) || !IsValidIntent(proofIntent))
        qFatal("CreateTransform: intent mismatch\n");
    if (!input)
        qFatal("Input profile cannot be NULL!\n");
    if (input->DeviceClass() == Class::Link) {
        CreateDeviceLinkTransform(*input, output, proof);
        return;
    }
    if (!AcceptProfiles(*input, output))
        return;

    const sCIExyY white = sCIExyY().Set(D50);
    const cProfile::ptr_t lab = cProfile::CreateLab(&white);
    sSetup setup{*input, *output, proof, *lab};
    ChooseTags(setup);
    CreateProof(setup);
    if (!ChooseStages(setup))
        return;
    ChooseConversions(setup);
    if (!(flags & XForm_NoPrecalc))
        Precalculate(setup);
}

bool cXForm::AcceptProfiles(const cProfile& input, const cProfile* output) {
    if (input.DeviceClass() == Class::NamedColor)
        return m_inputFormat != FormatDevice16(1) && Fail("Named color needs FMT_NAMED_COLOR_INDEX\n");
    if (!Suits(m_inputFormat, input.ColorSpace()))
        return Fail("Input profile is operating on wrong colorspace\n");
    m_inputSpace = input.ColorSpace();

    if (!output)
        qFatal("Output profile cannot be NULL!\n");
    if (output->DeviceClass() == Class::NamedColor)
        return Fail("Named color profiles are not supported as output\n");
    if (!Suits(m_outputFormat, output->ColorSpace()))
        return Fail("Output profile is operating on wrong colorspace\n");
    m_outputSpace = output->ColorSpace();

    m_inputPCS = ModeOf(input);
    m_outputPCS = ModeOf(*output);
    return true;
}

// A device link keeps its output space in the PCS field.
void cXForm::CreateDeviceLinkTransform(const cProfile& link, const cProfile* output, const cProfile* proof) {
    if (!Suits(m_inputFormat, link.ColorSpace()))
        return qCritical("Device link is operating on wrong colorspace on input\n");
    if (!Suits(m_outputFormat, link.PCS()))
        return qCritical("Device link is operating on wrong colorspace on output\n");
    if (proof)
        qCritical("Proofing not supported on device link transforms\n");
    if (output)
        qCritical("Output Profile profile should be NULL, since this is a device-link transform\n");
    if (!TakeTable(m_deviceLink, link, Tag::A2B0, ChannelsOf(link.ColorSpace()), ChannelsOf(link.PCS())))
        return qCritical("Noncompliant device-link profile\n");

    m_inputSpace = link.ColorSpace();
    m_outputSpace = link.PCS();
    SetPrecalculatedTransform();
}

// A side without a tag uses the profile's matrix and curves.
void cXForm::ChooseTags(sSetup& setup) const {
    if (!(m_flags & XForm_MatrixInput))
        setup.inputTag = AvailableTag(setup.input, m_intent, UsedAsInput);
    if (m_flags & XForm_MatrixOutput)
        return;
    const bool proofing = setup.proof && m_flags & XForm_SoftProofing;
    setup.outputTag = AvailableTag(setup.output, proofing ? m_proofIntent : m_intent, UsedAsOutput);
    // An abstract profile is entered through its perceptual table in either direction, whatever other tables it has.
    if (setup.output.DeviceClass() == Class::Abstract && !setup.output.HasTag(Tag::B2A0))
        setup.outputTag = setup.output.HasTag(Tag::A2B0) ? Tag::A2B0 : Tag::None;
}

void cXForm::CreateProof(sSetup& setup) {
    if (setup.proof && m_flags & XForm_SoftProofing)
        CreatePreview(setup);
    if (!setup.proof || !m_flags.testFlags(XForm_GamutCheck | XForm_NoPrecalc))
        return;
    m_proofPCS = Mode::Lab;
    m_pcsGamut.ComputeGamutWithInput(nullptr, setup.proof, m_intent, &setup.lab);
    if (!m_pcsGamut.IsValid() && !TakeTable(m_pcsGamut, *setup.proof, Tag::Gamut, 3, 1))
        qCritical("Sorry, the proof profile has not gamut checking capabilities\n");
}

void cXForm::CreatePreview(sSetup& setup) {
    m_preview.ComputeSoftProof(setup.proof, m_intent, &setup.lab);
    if (m_preview.IsValid())
        return;
    if (TakeTable(m_preview, *setup.proof, AvailableTag(*setup.proof, m_intent, UsedAsProof), 3, 3)) {
        m_proofPCS = ModeOf(*setup.proof);
        return;
    }
    setup.proof = nullptr;
    qCritical("Sorry, the proof profile has not previewing capabilities\n");
}

bool cXForm::ChooseStages(const sSetup& setup) {
    const bool twoMatrices = setup.inputTag == Tag::None && setup.outputTag == Tag::None && m_inputSpace == Space::RGB
                             && m_outputSpace == Space::RGB;
    const bool nothingBetween =
        !setup.proof && m_intent != AbsoluteColorimetric && !(m_flags & XForm_BlackPointCompensation);
    if (twoMatrices && nothingBetween) {
        if (!cMatrixShaper::BuildNonePCS(setup.input, setup.output, m_joinedShaper).IsValid())
            return Fail("Unable to smelt shaper-matrix, required tags missing");
        m_routine = &cXForm::DoMatrixShaper;
        return true;
    }

    if (!ChooseInputStage(setup))
        return Fail("Profile is unsuitable for input");
    if (!ChooseOutputStage(setup))
        return Fail("Profile is unsuitable for output");
    m_routine = &cXForm::DoNormal;
    return true;
}

bool cXForm::ChooseInputStage(const sSetup& setup) {
    if (setup.inputTag != Tag::None) {
        m_toPCS = &cXForm::LUTtoPCS;
        return TakeTable(m_inputLUT, setup.input, setup.inputTag, ChannelsOf(m_inputSpace), 3);
    }
    m_toPCS = &cXForm::ShaperMatrixToPCS;
    m_inputPCS = Mode::XYZ;
    return FitsShaper(m_inputSpace) && cMatrixShaper::BuildToPCS(setup.input, m_inputShaper).IsValid();
}

bool cXForm::ChooseOutputStage(const sSetup& setup) {
    if (setup.outputTag != Tag::None) {
        m_fromPCS = &cXForm::PCStoLUT;
        return TakeTable(m_outputLUT, setup.output, setup.outputTag, 3, ChannelsOf(m_outputSpace));
    }
    m_fromPCS = &cXForm::PCStoShaperMatrix;
    m_outputPCS = Mode::XYZ;
    return FitsShaper(m_outputSpace) && cMatrixShaper::BuildFromPCS(setup.output, m_outputShaper).IsValid();
}

void cXForm::ChooseConversions(const sSetup& setup) {
    if (m_routine == &cXForm::DoMatrixShaper)
        return;
    const bool absolute = m_intent == AbsoluteColorimetric;
    const bool proofing = setup.proof && (m_preview.IsValid() || m_pcsGamut.IsValid());

    bool compensate = m_flags & XForm_BlackPointCompensation;
    if (!proofing) {
        // The perceptual tables of version 4 have a black of their own, so they always need it.
        const bool version4 = setup.input.IsVersion4() || setup.output.IsVersion4();
        compensate |= version4 && (m_intent == Perceptual || m_intent == Saturation);
        compensate &= setup.output.DeviceClass() != Class::Link;
    }

    // The colour goes to the proofing device, if any, and from there to the output.
    const cProfile& next = proofing ? *setup.proof : setup.output;
    cConversion::sSide from = SideOf(setup.input, m_inputPCS);
    cConversion::sSide to = SideOf(next, proofing ? m_proofPCS : m_outputPCS);
    if (compensate && !absolute) {
        DetectBlackPoint(from.black, setup.input, m_intent, false, &setup.lab);
        DetectBlackPoint(to.black, next, m_intent, false, &setup.lab);
    }
    m_inputConversion.CalcEvaluator(absolute, from, to, compensate && from.black != to.black, m_adaptationState);
    if (proofing)
        m_proofConversion.CalcEvaluator(m_proofIntent == AbsoluteColorimetric, to, SideOf(setup.output, m_outputPCS),
                                        false, 0);
}

void cXForm::Precalculate(const sSetup& setup) {
    cLUT link;
    if (m_flags & XForm_PreserveBlack && m_inputSpace == Space::CMYK && m_outputSpace == Space::CMYK)
        PrecalculateBlackPreservingDeviceLink(link, setup);
    if (!link.IsValid())
        PrecalculateDeviceLink(link, m_flags);
    if (!link.IsValid()) {
        m_routine = nullptr;
        return qCritical("Cannot precalculate %d->%d channels transform!\n",
                         cColorFormat(m_inputFormat).ColorChannels(), cColorFormat(m_outputFormat).ColorChannels());
    }

    m_deviceLink = std::move(link);
    if (setup.proof && m_flags & XForm_GamutCheck)
        m_deviceGamut.ComputeGamutWithInput(&setup.input, setup.proof, m_intent, &setup.lab);
    if (!(m_flags & XForm_NoWhiteFix))
        PinWhiteNode(setup.proof);
    SetPrecalculatedTransform();
}

void cXForm::PrecalculateDeviceLink(cLUT& lut, XFormFlags flags) const {
    const int inputs = ChannelsOf(m_inputSpace);
    const int outputs = ChannelsOf(m_outputSpace);
    lut = IsValid() ? cLUT(GridPointsFor(m_inputSpace, flags), inputs, outputs, false) : cLUT();
    if (!lut.IsValid())
        return;

    cXForm sampled(*this);
    sampled.m_pcsGamut = cLUT();
    sampled.m_inputFormat = FormatDevice16(inputs);
    sampled.m_outputFormat = FormatDevice16(outputs);
    const cInternalProcessing processing(sampled);
    if (!(flags & XForm_NoPrelinearization))
        lut.ComputePrelinearizationTables(std::array<const cProcessing*, 1>{&processing});
    const auto convert = [&](const std::uint16_t* in, std::uint16_t* out) {
        processing.Do(in, out, 1);
        return true;
    };
    lut.Sample3DGrid(convert, lut.OuterSampling());
}

// Rounding must not leave a tint, or scattered dots of ink, where the picture is white.
bool cXForm::PinWhiteNode(const cProfile* proof) {
    if (m_intent == AbsoluteColorimetric || (proof && m_proofIntent == AbsoluteColorimetric))
        return false;
    const std::uint16_t* inputWhite = nullptr;
    const std::uint16_t* outputWhite = nullptr;
    const int inputs = WhiteAndBlackOf(m_inputSpace, &inputWhite, nullptr);
    const int outputs = WhiteAndBlackOf(m_outputSpace, &outputWhite, nullptr);
    if (inputs == 0 || outputs == 0)
        return false;
    m_deviceLink.PatchLUT(inputWhite, outputWhite, outputs, inputs);
    return true;
}

void cXForm::SetPrecalculatedTransform() {
    if (PrefersTetrahedra(m_inputSpace))
        m_deviceLink.SetTetrahedralCLUT(true);

    if (m_deviceGamut.IsValid())
        m_routine = &cXForm::DoPrecalGamutCheck;
    else if (m_deviceLink.Flags() != LUT_CLUT || m_deviceLink.Inputs() != 3)
        m_routine = &cXForm::DoPrecalc;
    else if (m_deviceLink.GridInterpolator().IsTetrahedral())
        m_routine = &cXForm::DoPrecalcTetra16;
    else
        m_routine = &cXForm::DoPrecalc3Inputs;
}

} // namespace Nirax::CMM
