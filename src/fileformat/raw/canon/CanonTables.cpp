#include "fileformat/raw/canon/CanonTables.h"

#include <algorithm>
#include <array>

namespace Nirax::Document::FileFormat::Canon {
namespace {

struct Lens {
    unsigned type;
    std::array<float, 4> figures;
};

constexpr Lens lenses[] = {
    {1, {50.0f, 50.0f, 1.8f, 1.8f}},     {2, {28.0f, 28.0f, 2.8f, 2.8f}},     {3, {135.0f, 135.0f, 2.8f, 2.8f}},
    {4, {35.0f, 105.0f, 3.5f, 4.5f}},    {5, {35.0f, 70.0f, 3.5f, 4.5f}},     {6, {28.0f, 70.0f, 3.5f, 4.5f}},
    {7, {100.0f, 300.0f, 5.6f, 5.6f}},   {8, {100.0f, 300.0f, 5.6f, 5.6f}},   {9, {70.0f, 210.0f, 4.0f, 4.0f}},
    {10, {50.0f, 50.0f, 2.5f, 2.5f}},    {11, {35.0f, 35.0f, 2.0f, 2.0f}},    {13, {15.0f, 15.0f, 2.8f, 2.8f}},
    {14, {50.0f, 200.0f, 3.5f, 4.5f}},   {15, {50.0f, 200.0f, 3.5f, 4.5f}},   {16, {35.0f, 135.0f, 3.5f, 4.5f}},
    {17, {35.0f, 70.0f, 3.5f, 4.5f}},    {18, {28.0f, 70.0f, 3.5f, 4.5f}},    {20, {100.0f, 200.0f, 4.5f, 4.5f}},
    {21, {80.0f, 200.0f, 2.8f, 2.8f}},   {22, {20.0f, 35.0f, 2.8f, 2.8f}},    {23, {35.0f, 105.0f, 3.5f, 4.5f}},
    {24, {35.0f, 80.0f, 4.0f, 5.6f}},    {25, {35.0f, 80.0f, 4.0f, 5.6f}},    {26, {100.0f, 100.0f, 2.8f, 2.8f}},
    {27, {35.0f, 80.0f, 4.0f, 5.6f}},    {28, {80.0f, 200.0f, 4.5f, 5.6f}},   {29, {50.0f, 50.0f, 1.8f, 1.8f}},
    {30, {35.0f, 105.0f, 4.5f, 5.6f}},   {31, {75.0f, 300.0f, 4.0f, 5.6f}},   {32, {24.0f, 24.0f, 2.8f, 2.8f}},
    {33, {40.0f, 40.0f, 2.0f, 2.0f}},    {35, {35.0f, 80.0f, 4.0f, 5.6f}},    {36, {38.0f, 76.0f, 4.5f, 5.6f}},
    {37, {35.0f, 80.0f, 4.0f, 5.6f}},    {38, {80.0f, 200.0f, 4.5f, 5.6f}},   {39, {75.0f, 300.0f, 4.0f, 5.6f}},
    {40, {28.0f, 80.0f, 3.5f, 5.6f}},    {41, {28.0f, 90.0f, 4.0f, 5.6f}},    {42, {28.0f, 200.0f, 3.5f, 5.6f}},
    {43, {28.0f, 105.0f, 4.0f, 5.6f}},   {44, {90.0f, 300.0f, 4.5f, 5.6f}},   {45, {18.0f, 55.0f, 3.5f, 5.6f}},
    {46, {28.0f, 90.0f, 4.0f, 5.6f}},    {48, {18.0f, 55.0f, 3.5f, 5.6f}},    {49, {55.0f, 250.0f, 4.0f, 5.6f}},
    {50, {18.0f, 200.0f, 3.5f, 5.6f}},   {51, {18.0f, 135.0f, 3.5f, 5.6f}},   {52, {18.0f, 55.0f, 3.5f, 5.6f}},
    {53, {18.0f, 55.0f, 3.5f, 5.6f}},    {54, {55.0f, 250.0f, 4.0f, 5.6f}},   {94, {17.0f, 17.0f, 4.0f, 4.0f}},
    {95, {24.0f, 24.0f, 3.5f, 3.5f}},    {124, {65.0f, 65.0f, 2.8f, 2.8f}},   {125, {24.0f, 24.0f, 3.5f, 3.5f}},
    {126, {45.0f, 45.0f, 2.8f, 2.8f}},   {127, {90.0f, 90.0f, 2.8f, 2.8f}},   {129, {300.0f, 300.0f, 2.8f, 2.8f}},
    {130, {50.0f, 50.0f, 1.0f, 1.0f}},   {131, {28.0f, 80.0f, 2.8f, 4.0f}},   {132, {1200.0f, 1200.0f, 5.6f, 5.6f}},
    {134, {600.0f, 600.0f, 4.0f, 4.0f}}, {135, {200.0f, 200.0f, 1.8f, 1.8f}}, {136, {300.0f, 300.0f, 2.8f, 2.8f}},
    {137, {85.0f, 85.0f, 1.2f, 1.2f}},   {138, {28.0f, 80.0f, 2.8f, 4.0f}},   {139, {400.0f, 400.0f, 2.8f, 2.8f}},
    {140, {500.0f, 500.0f, 4.5f, 4.5f}}, {141, {500.0f, 500.0f, 4.5f, 4.5f}}, {142, {300.0f, 300.0f, 2.8f, 2.8f}},
    {143, {500.0f, 500.0f, 4.0f, 4.0f}}, {144, {35.0f, 135.0f, 4.0f, 5.6f}},  {145, {100.0f, 300.0f, 4.5f, 5.6f}},
    {146, {70.0f, 210.0f, 3.5f, 4.5f}},  {147, {35.0f, 135.0f, 4.0f, 5.6f}},  {148, {28.0f, 80.0f, 3.5f, 5.6f}},
    {149, {100.0f, 100.0f, 2.0f, 2.0f}}, {150, {14.0f, 14.0f, 2.8f, 2.8f}},   {151, {200.0f, 200.0f, 2.8f, 2.8f}},
    {152, {300.0f, 300.0f, 4.0f, 4.0f}}, {153, {35.0f, 350.0f, 3.5f, 5.6f}},  {154, {20.0f, 20.0f, 2.8f, 2.8f}},
    {155, {85.0f, 85.0f, 1.8f, 1.8f}},   {156, {28.0f, 105.0f, 3.5f, 4.5f}},  {160, {20.0f, 35.0f, 3.5f, 4.5f}},
    {161, {28.0f, 70.0f, 2.8f, 2.8f}},   {162, {200.0f, 200.0f, 2.8f, 2.8f}}, {163, {300.0f, 300.0f, 4.0f, 4.0f}},
    {164, {400.0f, 400.0f, 5.6f, 5.6f}}, {165, {70.0f, 200.0f, 2.8f, 2.8f}},  {166, {70.0f, 200.0f, 2.8f, 2.8f}},
    {167, {70.0f, 200.0f, 2.8f, 2.8f}},  {168, {28.0f, 28.0f, 1.8f, 1.8f}},   {169, {17.0f, 35.0f, 2.8f, 2.8f}},
    {170, {200.0f, 200.0f, 2.8f, 2.8f}}, {171, {300.0f, 300.0f, 4.0f, 4.0f}}, {172, {400.0f, 400.0f, 5.6f, 5.6f}},
    {173, {180.0f, 180.0f, 3.5f, 3.5f}}, {174, {135.0f, 135.0f, 2.0f, 2.0f}}, {175, {400.0f, 400.0f, 2.8f, 2.8f}},
    {176, {24.0f, 85.0f, 3.5f, 4.5f}},   {177, {300.0f, 300.0f, 4.0f, 4.0f}}, {178, {28.0f, 135.0f, 3.5f, 5.6f}},
    {179, {24.0f, 24.0f, 1.4f, 1.4f}},   {180, {35.0f, 35.0f, 1.4f, 1.4f}},   {181, {100.0f, 400.0f, 4.5f, 5.6f}},
    {182, {100.0f, 400.0f, 4.5f, 5.6f}}, {183, {100.0f, 400.0f, 4.5f, 5.6f}}, {184, {400.0f, 400.0f, 2.8f, 2.8f}},
    {185, {600.0f, 600.0f, 4.0f, 4.0f}}, {186, {70.0f, 200.0f, 4.0f, 4.0f}},  {187, {70.0f, 200.0f, 4.0f, 4.0f}},
    {188, {70.0f, 200.0f, 4.0f, 4.0f}},  {189, {70.0f, 200.0f, 4.0f, 4.0f}},  {190, {100.0f, 100.0f, 2.8f, 2.8f}},
    {191, {400.0f, 400.0f, 4.0f, 4.0f}}, {193, {35.0f, 80.0f, 4.0f, 5.6f}},   {194, {80.0f, 200.0f, 4.5f, 5.6f}},
    {195, {35.0f, 105.0f, 4.5f, 5.6f}},  {196, {75.0f, 300.0f, 4.0f, 5.6f}},  {197, {75.0f, 300.0f, 4.0f, 5.6f}},
    {198, {50.0f, 50.0f, 1.4f, 1.4f}},   {199, {28.0f, 80.0f, 3.5f, 5.6f}},   {200, {75.0f, 300.0f, 4.0f, 5.6f}},
    {201, {28.0f, 80.0f, 3.5f, 5.6f}},   {202, {28.0f, 80.0f, 3.5f, 5.6f}},   {208, {22.0f, 55.0f, 4.0f, 5.6f}},
    {209, {55.0f, 200.0f, 4.5f, 5.6f}},  {210, {28.0f, 90.0f, 4.0f, 5.6f}},   {211, {28.0f, 200.0f, 3.5f, 5.6f}},
    {212, {28.0f, 105.0f, 4.0f, 5.6f}},  {213, {90.0f, 300.0f, 4.5f, 5.6f}},  {214, {18.0f, 55.0f, 3.5f, 5.6f}},
    {215, {55.0f, 200.0f, 4.5f, 5.6f}},  {224, {70.0f, 200.0f, 2.8f, 2.8f}},  {225, {70.0f, 200.0f, 2.8f, 2.8f}},
    {226, {70.0f, 200.0f, 2.8f, 2.8f}},  {227, {70.0f, 200.0f, 2.8f, 2.8f}},  {228, {28.0f, 105.0f, 3.5f, 4.5f}},
    {229, {16.0f, 35.0f, 2.8f, 2.8f}},   {230, {24.0f, 70.0f, 2.8f, 2.8f}},   {231, {17.0f, 40.0f, 4.0f, 4.0f}},
    {232, {70.0f, 300.0f, 4.5f, 5.6f}},  {233, {28.0f, 300.0f, 3.5f, 5.6f}},  {234, {17.0f, 85.0f, 4.0f, 5.6f}},
    {235, {10.0f, 22.0f, 3.5f, 4.5f}},   {236, {60.0f, 60.0f, 2.8f, 2.8f}},   {237, {24.0f, 105.0f, 4.0f, 4.0f}},
    {238, {70.0f, 300.0f, 4.0f, 5.6f}},  {239, {85.0f, 85.0f, 1.2f, 1.2f}},   {240, {17.0f, 55.0f, 2.8f, 2.8f}},
    {241, {50.0f, 50.0f, 1.2f, 1.2f}},   {242, {70.0f, 200.0f, 4.0f, 4.0f}},  {243, {70.0f, 200.0f, 4.0f, 4.0f}},
    {244, {70.0f, 200.0f, 4.0f, 4.0f}},  {245, {70.0f, 200.0f, 4.0f, 4.0f}},  {246, {16.0f, 35.0f, 2.8f, 2.8f}},
    {247, {14.0f, 14.0f, 2.8f, 2.8f}},   {248, {200.0f, 200.0f, 2.0f, 2.0f}}, {249, {800.0f, 800.0f, 5.6f, 5.6f}},
    {250, {24.0f, 24.0f, 1.4f, 1.4f}},   {251, {70.0f, 200.0f, 2.8f, 2.8f}},  {252, {70.0f, 200.0f, 2.8f, 2.8f}},
    {253, {70.0f, 200.0f, 2.8f, 2.8f}},  {254, {100.0f, 100.0f, 2.8f, 2.8f}}, {488, {15.0f, 85.0f, 3.5f, 5.6f}},
    {489, {70.0f, 300.0f, 4.0f, 5.6f}},  {490, {8.0f, 15.0f, 4.0f, 4.0f}},    {491, {300.0f, 300.0f, 2.8f, 2.8f}},
    {492, {400.0f, 400.0f, 2.8f, 2.8f}}, {493, {24.0f, 105.0f, 4.0f, 4.0f}},  {494, {600.0f, 600.0f, 4.0f, 4.0f}},
    {495, {24.0f, 70.0f, 2.8f, 2.8f}},   {496, {200.0f, 400.0f, 4.0f, 4.0f}}, {502, {28.0f, 28.0f, 2.8f, 2.8f}},
    {503, {24.0f, 24.0f, 2.8f, 2.8f}},   {504, {24.0f, 70.0f, 4.0f, 4.0f}},   {505, {35.0f, 35.0f, 2.0f, 2.0f}},
    {4142, {18.0f, 135.0f, 3.5f, 5.6f}}, {4143, {18.0f, 55.0f, 3.5f, 5.6f}},  {4144, {40.0f, 40.0f, 2.8f, 2.8f}},
    {4145, {22.0f, 22.0f, 2.0f, 2.0f}},  {4146, {18.0f, 55.0f, 3.5f, 5.6f}},  {4147, {11.0f, 22.0f, 4.0f, 5.6f}},
    {4148, {55.0f, 250.0f, 4.0f, 5.6f}},
};

static_assert(std::ranges::is_sorted(lenses, {}, &Lens::type));

struct CiffRecordName {
    unsigned key;
    const char* name;
};

constexpr CiffRecordName ciffNames[] = {
    {0x0000, "NullRecord"},
    {0x0001, "FreeBytes"},
    {0x0032, "ColorInfo1"},
    {0x0805, "UserComment"},
    {0x080A, "RawMakeModel"},
    {0x080B, "FirmwareVersion"},
    {0x080C, "ComponentVersion"},
    {0x080D, "ROMOperationMode"},
    {0x0810, "OwnerName"},
    {0x0815, "ImageType"},
    {0x0816, "OriginalFileName"},
    {0x0817, "ThumbnailFileName"},
    {0x100A, "TargetImageType"},
    {0x1010, "ShutterReleaseMethod"},
    {0x1011, "ShutterReleaseTiming"},
    {0x1016, "ReleaseSetting"},
    {0x101C, "BaseISO"},
    {0x1028, "FlashInfo"},
    {0x1029, "FocalLength"},
    {0x102A, "ShotInfo"},
    {0x102C, "ColorInfo2"},
    {0x102D, "CameraSettings"},
    {0x1030, "WhiteSample"},
    {0x1031, "SensorInfo"},
    {0x1033, "CustomFunctions"},
    {0x1038, "PictureInfo"},
    {0x1093, "FileInfo"},
    {0x10A9, "WhiteBalanceTable"},
    {0x10AE, "ColorTemperature"},
    {0x10B4, "ColorSpace"},
    {0x10B5, "RawJpgInfo"},
    {0x1803, "ImageFormat"},
    {0x1804, "RecordID"},
    {0x1806, "SelfTimerTime"},
    {0x1807, "TargetDistanceSetting"},
    {0x180B, "SerialNumber"},
    {0x180E, "TimeStamp"},
    {0x1810, "ImageInfo"},
    {0x1813, "FlashInfo"},
    {0x1814, "MeasuredEV"},
    {0x1817, "FileNumber"},
    {0x1818, "ExposureInfo"},
    {0x1834, "ModelID"},
    {0x1835, "DecoderTable"},
    {0x183B, "SerialNumberFormat"},
    {0x2005, "RawData"},
    {0x2007, "JpgFromRaw"},
    {0x2008, "ThumbnailImage"},
    {0x2804, "ImageDescription"},
    {0x2807, "CameraObject"},
    {0x3002, "ShootingRecord"},
    {0x3003, "MeasuredInfo"},
    {0x3004, "CameraSpecification"},
    {0x300A, "ImageProps"},
    {0x300B, "EXIF"},
};

static_assert(std::ranges::is_sorted(ciffNames, {}, &CiffRecordName::key));

constexpr HeaderlessCamera headerless[] = {
    {5298000, "Canon PowerShot SD300", 2400, 1766, 12, 12, 44, {}, {}, {}, 10},
    {6553440, "Canon PowerShot A460", 2664, 1968, 4, 4, 44, {}, {}, {}, 10},
    {6573120, "Canon PowerShot A610", 2672, 1968, 8, 12, 44, {}, 1.8f, 1.5f, 10},
    {6653280, "Canon PowerShot A530", 2672, 1992, 6, 10, 42, {}, {}, {}, 10},
    {7710960, "Canon PowerShot S3 IS", 2888, 2136, 8, 44, 4, {}, 1.58f, 1.7186f, 10},
    {9219600, "Canon PowerShot A620", 3152, 2340, 12, 36, 4, {}, 1.5f, 1.9f, 10},
    {9243240, "Canon PowerShot A470", 3152, 2346, 6, 12, 44, {}, {}, {}, 10},
    {10341600, "Canon PowerShot A720", 3336, 2480, 5, 6, 32, 3, 1.9f, 2.0f, 10},
    {10383120, "Canon PowerShot A630", 3344, 2484, 6, 12, 44, {}, {}, {}, 10},
    {12945240, "Canon PowerShot A640", 3736, 2772, 6, 12, 52, 6, 2.3f, 1.5f, 10},
    // These three hold 12-bit samples: 10 bits would fill only part of the file.
    {15467760, "Canon PowerShot SX110 IS", 3720, 2772, 12, 6, 30, {}, {}, {}, 12},
    {15534576, "Canon PowerShot SX120 IS", 3728, 2778, 18, 16, 48, {}, {}, {}, 12},
    {15636240, "Canon PowerShot A650", 4104, 3048, 12, 48, 24, 12, 1.5f, 2.5f, 10},
    {18653760, "Canon PowerShot SX20 IS", 4080, 3048, 12, 24, 24, {}, {}, {}, 12},
};

template <std::size_t N>
constexpr bool among(unsigned id, const unsigned (&ids)[N]) {
    return std::ranges::find(ids, id) != std::end(ids);
}

constexpr ColorMatrixEntry crwDefault{
    0, 3, {3.1336, -1.6168, -0.4907, -0.9787, 1.9161, 0.0335, 0.0721, -0.2291, 1.4054}, {}, false};

// The one four-colour pair known; the other four-colour cameras share it.
constexpr std::array<double, 12> gcmy1{-0.2389, 0.7480,  0.1754, -0.3481, 0.7804, 0.6729,
                                       0.4139,  -0.0366, 0.3781, 0.0050,  0.7310, 0.2136};
constexpr std::array<double, 12> gcmy2{-0.4155, 0.9818,  0.1529, -0.5521, 0.9870, 0.6610,
                                       0.3939,  -0.0025, 0.4522, -0.2238, 1.0873, 0.1342};
constexpr std::array<double, 12> eos1{0.8985, -0.3002, -0.0447, -0.5604, 1.2978, 0.2940, -0.1424, 0.2167, 0.9412};
constexpr std::array<double, 12> eos2{0.8197, -0.2000, -0.1118, -0.6714, 1.4335, 0.2592, -0.2536, 0.3178, 0.8266};

constexpr ColorMatrixEntry crwEntries[] = {
    {0x3010000, 4, gcmy1, gcmy2},
    {0x4040000, 4, gcmy1, gcmy2},
    {0x65634619, 4, gcmy1, gcmy2}, // "Canon PowerShot Pro70"
    {0x80000168, 3, eos1, eos2},
    {0x80000170, 3, eos1, eos2},
    {0xF99F5FD1, // "Canon PowerShot A610"
     3,
     {1.5591, -0.6402, -0.1592, -0.5365, 1.3198, 0.2168, -0.1300, 0.1824, 0.5075},
     {},
     false},
};

static_assert(std::ranges::is_sorted(crwEntries, {}, &ColorMatrixEntry::key));

constexpr ColorMatrixEntry cr2Default{
    0, 3, {1.9627, -0.6108, -0.3414, -0.9788, 1.9161, 0.0335, 0.0287, -0.1407, 1.3492}, {}, false};

constexpr std::array<double, 12> eos300d1{0.8138, -0.2281, -0.0659, -0.3453, 1.1006, 0.2816, -0.0297, 0.1118, 0.6471};
constexpr std::array<double, 12> eos300d2{0.7378, -0.1255, -0.1043, -0.4088, 1.2251, 0.2048, -0.0876, 0.1946, 0.5805};

constexpr ColorMatrixEntry cr2Entries[] = {
    {0x2230000,
     3,
     {0.8796, -0.3770, 0.0311, -0.4148, 1.1362, 0.3197, -0.0598, 0.0982, 0.5880},
     {0.7368, -0.2141, -0.0598, -0.5621, 1.3254, 0.2625, -0.1418, 0.1696, 0.5743}},
    {0x3080000, 3, eos300d1, eos300d2},
    {0x3640000, 3, eos300d1, eos300d2},
    {0x80000169,
     3,
     {0.7064, -0.1449, -0.0503, -0.6904, 1.4333, 0.2817, -0.0821, 0.1090, 0.7409},
     {0.6291, -0.0540, -0.0976, -0.8350, 1.6145, 0.2311, -0.1714, 0.1858, 0.7326}},
};

static_assert(std::ranges::is_sorted(cr2Entries, {}, &ColorMatrixEntry::key));

} // namespace

const ColorMatrixTable crwMatrices{crwEntries, crwDefault};
const ColorMatrixTable cr2Matrices{cr2Entries, cr2Default};

std::vector<float> lensInfo(unsigned lensType) {
    const auto found = std::ranges::lower_bound(lenses, lensType, {}, &Lens::type);
    if (found == std::end(lenses) || found->type != lensType)
        return {};
    return {found->figures.begin(), found->figures.end()};
}

int ciffType(unsigned tag) {
    switch (tag & 0x3FFF) {
    case 0x1807:
    case 0x1813:
    case 0x1814:
    case 0x1818: return 11;
    case 0x1810: return 15;
    default: break;
    }
    switch (tag & 0x3800) {
    case 0x0000: return 1;
    case 0x0800: return 2;
    case 0x1000: return 3;
    case 0x1800: return 4;
    case 0x2000: return 15;
    case 0x2800:
    case 0x3000: return 13;
    default: return 7;
    }
}

QByteArray ciffName(unsigned tag, unsigned length) {
    const unsigned key = tag & 0x3FFF;
    if (key == 0x0805)
        return length == 32 ? "FileDescription" : "UserComment";
    const auto found = std::ranges::lower_bound(ciffNames, key, {}, &CiffRecordName::key);
    if (found != std::end(ciffNames) && found->key == key)
        return found->name;
    return "Unknown (0x" + QByteArray::number(tag, 16) + ")";
}

CiffMargins ciffMargins(unsigned id) {
    CiffMargins margins{9, 8, 4, {}};
    constexpr unsigned wide[] = {0x1100000, 0x1110000, 0x1120000, 0x1190000,
                                 0x1210000, 0x1380000, 0x1400000, 0x4040000};
    constexpr unsigned narrow[] = {0x1290000, 0x1310000, 0x1370000, 0x1390000};
    if (among(id, wide)) {
        margins.right = 21;
        margins.left = 20;
    } else if (among(id, narrow)) {
        margins.right = 13;
        margins.left = 12;
    } else if (id == 0x3010000) {
        margins.right = 17;
        margins.left = 24;
    }
    constexpr unsigned top8[] = {0x1100000, 0x1110000, 0x1190000, 0x1210000, 0x1290000, 0x1310000, 0x1390000};
    constexpr unsigned top6[] = {0x1120000, 0x1140000};
    constexpr unsigned top12[] = {0x1370000, 0x1380000, 0x1400000};
    if (among(id, top8))
        margins.top = 8;
    else if (among(id, top6))
        margins.top = 6;
    else if (id == 0x3010000)
        margins.top = 13;
    else if (id == 0x4040000)
        margins.top = 7;
    else if (among(id, top12))
        margins.top = 12;
    constexpr unsigned bottom2[] = {0x1100000, 0x1110000, 0x1120000, 0x1140000, 0x1190000, 0x1210000, 0x1390000};
    constexpr unsigned bottom3[] = {0x1290000, 0x1310000, 0x4040000};
    constexpr unsigned bottom4[] = {0x1380000, 0x1400000};
    if (among(id, bottom2))
        margins.bottom = 2;
    else if (among(id, bottom3))
        margins.bottom = 3;
    else if (among(id, bottom4))
        margins.bottom = 4;
    else if (id == 0x1370000)
        margins.bottom = 6;
    return margins;
}

const HeaderlessCamera* headerlessCamera(qint64 fileSize) {
    const auto found = std::ranges::find(headerless, fileSize, &HeaderlessCamera::fileSize);
    return found == std::end(headerless) ? nullptr : &*found;
}

} // namespace Nirax::Document::FileFormat::Canon
