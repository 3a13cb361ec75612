// The order in which a mosaic plane becomes a picture, and the sensor's own small facts.
#include "fileformat/Orientation.h"
#include "fileformat/raw/RawFormat.h"

namespace Nirax::Document::FileFormat {

using namespace DataStorage;

ISize CameraSensor::VisibleSize() const {
    const qint64 width = qint64(SensorWidth) - MarginLeft - MarginRight;
    const qint64 height = qint64(SensorHeight) - MarginTop - MarginBottom;
    return ISize(int(std::clamp<qint64>(width, 0, INT_MAX)), int(std::clamp<qint64>(height, 0, INT_MAX)));
}

namespace {
/// The turn counts in its own share of the range, where it has one.
void turnedLater(double turnShare, ProgressData* progress) {
    if (turnShare > 0)
        nextStep(progress, turnShare);
}
} // namespace

ChannelSet CameraSensor::MosaicChannels() const {
    if (FourColor)
        return {Channel::Green, Channel::Cyan, Channel::Magenta, Channel::Yellow};
    return {Channel::Red, Channel::Green, Channel::Blue};
}

void CameraSensor::Demosaic(PixelPlane& plane, ProgressData* progress, double turnShare,
                            const std::function<void(PixelPlane&)>& demosaiced) const {
    const auto done = [&] {
        if (demosaiced)
            demosaiced(plane);
    };
    // Each method reads the channels of its own colours: a plane of others is left alone.
    const bool fourColors = plane.hasChannel(Channel::Cyan) && plane.hasChannel(Channel::Magenta)
                            && plane.hasChannel(Channel::Yellow) && plane.hasChannel(Channel::Green);
    const bool threeColors =
        plane.hasChannel(Channel::Red) && plane.hasChannel(Channel::Green) && plane.hasChannel(Channel::Blue);
    if (MosaicKind(MosaicType) == MosaicKind::FourColor ? !fourColors : !threeColors) {
        done();
        return;
    }
    switch (MosaicKind(MosaicType)) {
    case MosaicKind::FourColor: GCMYDeMosaic(plane, CFAPattern, progress); break;
    case MosaicKind::Diagonal:
        FujiDeMosaic(plane, CFAPattern, progress);
        done();
        turnedLater(turnShare, progress);
        Turn45(plane, progress);
        return;
    case MosaicKind::EXR:
        FujiDeMosaicEXR(plane, CFAPattern, progress);
        done();
        turnedLater(turnShare, progress);
        Turn45(plane, progress);
        return;
    case MosaicKind::SixBySix: FujiDeMosaic6x6(plane, CFAPattern, progress); break;
    case MosaicKind::Bayer: DeMosaic(plane, CFAPattern, progress); break;
    case MosaicKind::None: break;
    }
    done();
}

void CameraSensor::BalanceAndDemosaic(PixelPlane& plane, double balanceShare, double demosaicShare,
                                      ProgressData* progress, double turnShare,
                                      const std::function<void(PixelPlane&)>& demosaiced) const {
    // Two steps, each counting its own progress in its share.
    nextStep(progress, balanceShare);
    SetWhiteBalance(plane, WhiteBalance, progress);
    nextStep(progress, demosaicShare);
    Demosaic(plane, progress, turnShare, demosaiced);
}

void developMosaic(CameraSensor& sensor, PixelPlane& plane, DevelopRequest& request,
                   const std::function<void()>& setMatrix) {
    ProgressData* progress = request.progress;
    const DevelopWeights& weights = request.weights;

    if (sensor.LinearizationTable.empty())
        sensor.BuildLinearizationTable();
    nextStep(progress, weights.linearization);
    sensor.Linearize(plane, progress);
    if (setMatrix)
        setMatrix();
    sensor.PreTransform();
    if (request.stage == DevelopStage::Raw)
        return;

    stopIfAsked(progress);
    sensor.BalanceAndDemosaic(plane, weights.whiteBalance, weights.demosaicing, progress, weights.turn);
    stopIfAsked(progress);
    Rotate(plane, sensor.Orientation);

    if (request.opaque) {
        if (!plane.hasChannel(Channel::Alpha))
            plane.addChannel(Channel::Alpha, ChannelType::Float);
        const float opaque = 1.0f;
        plane.channelWriteOnly(Channel::Alpha)->fillRect(plane.rect(), &opaque);
    }

    CameraSensor::Transform(plane, sensor.CameraToPCS);
    if (request.rawData) {
        storeRawData(*request.rawData, plane);
        request.rawDataStored = true;
    }
    nextStep(progress, weights.toneCurve);
    CameraSensor::SetToneCurve(plane, sensor.ToneCurve, progress);
}

} // namespace Nirax::Document::FileFormat
