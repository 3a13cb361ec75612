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

constexpr MarginRule less(unsigned amount) {
    return {false, amount};
}
constexpr MarginRule fixed(unsigned amount) {
    return {true, amount};
}

constexpr Cr2Margins cr2MarginRules[] = {
    {0x02230000, less(16), fixed(12), less(16), less(12)}, {0x02460000, fixed(0), fixed(0), less(152), less(12)},
    {0x02490000, less(8), fixed(12), less(8), less(7)},    {0x02700000, less(8), fixed(17), less(16), less(12)},
    {0x02720000, less(8), fixed(17), less(8), less(3)},    {0x02920000, fixed(8), fixed(12), less(20), less(12)},
    {0x02950000, less(8), fixed(21), less(8), less(3)},    {0x03080000, less(24), fixed(0), less(28), less(26)},
    {0x03110000, fixed(8), fixed(65), less(24), less(24)}, {0x03330000, fixed(8), fixed(65), less(24), less(24)},
    {0x03340000, fixed(8), fixed(0), less(36), less(23)},  {0x03360000, fixed(8), fixed(65), less(24), less(24)},
    {0x03540000, less(36), fixed(0), less(36), less(23)},  {0x03640000, fixed(0), fixed(0), less(28), fixed(50)},
    {0x03740000, fixed(0), fixed(0), less(12), less(12)},  {0x03750000, fixed(24), fixed(10), less(28), less(22)},
    {0x03780000, less(12), fixed(10), less(12), less(12)}, {0x03850000, less(12), fixed(10), less(12), less(12)},
    {0x80000169, fixed(0), fixed(4), less(10), less(5)},   {0x80000174, fixed(0), fixed(0), less(10), less(7)},
    {0x80000175, fixed(0), fixed(0), less(10), less(7)},   {0x80000176, fixed(0), fixed(4), less(10), less(5)},
    {0x80000188, fixed(0), fixed(0), less(10), less(6)},   {0x80000189, fixed(0), fixed(0), less(10), less(5)},
    {0x80000190, less(10), fixed(4), less(10), less(5)},   {0x80000213, fixed(0), fixed(0), less(10), less(5)},
    {0x80000215, less(14), fixed(4), less(10), less(5)},   {0x80000218, fixed(0), fixed(0), less(10), less(5)},
    {0x80000232, fixed(0), fixed(0), less(10), less(7)},   {0x80000234, fixed(0), fixed(0), less(10), less(7)},
    {0x80000236, fixed(0), fixed(4), less(10), less(5)},   {0x80000250, fixed(0), fixed(0), less(10), less(5)},
    {0x80000252, fixed(0), fixed(0), less(10), less(5)},   {0x80000254, fixed(0), fixed(4), less(10), less(5)},
    {0x80000261, fixed(0), fixed(0), less(10), less(5)},   {0x80000269, fixed(0), fixed(2), less(18), less(14)},
    {0x80000270, fixed(0), fixed(0), less(10), less(5)},   {0x80000281, fixed(0), fixed(0), less(10), less(5)},
    {0x80000285, less(18), fixed(0), less(18), less(16)},  {0x80000286, fixed(0), fixed(0), less(10), less(5)},
    {0x80000287, fixed(0), fixed(0), less(10), less(5)},   {0x80000288, fixed(0), fixed(0), less(10), less(5)},
    {0x80000289, fixed(0), fixed(0), less(12), less(12)},  {0x80000301, fixed(0), fixed(0), less(12), less(12)},
    {0x80000302, fixed(0), fixed(0), less(12), less(12)},  {0x80000325, fixed(0), fixed(0), less(12), less(12)},
    {0x80000326, fixed(0), fixed(0), less(12), less(12)},  {0x80000327, fixed(0), fixed(0), less(10), less(5)},
    {0x80000331, fixed(0), fixed(0), less(12), less(12)},  {0x80000346, fixed(0), fixed(0), less(12), less(12)},
    {0x80000347, fixed(0), fixed(0), less(12), less(12)},  {0x80000382, less(10), fixed(2), less(36), fixed(64)},
    {0x80000401, less(10), fixed(2), less(36), fixed(64)},

};

static_assert(std::ranges::is_sorted(cr2MarginRules, {}, &Cr2Margins::modelId));

struct MakerNoteName {
    unsigned tag;
    const char* name;
};

// 169 and 16385 both hold the colour balance, in the layouts of different cameras.
constexpr MakerNoteName makerNoteNames[] = {
    {1, "CameraSettings"},
    {2, "FocalLength"},
    {3, "FlashInfo"},
    {4, "ShotInfo"},
    {5, "Panorama"},
    {6, "ImageType"},
    {7, "FirmwareVersion"},
    {8, "FileNumber"},
    {9, "OwnerName"},
    {12, "SerialNumber"},
    {13, "CameraInfo"},
    {14, "FileLength"},
    {15, "CustomFunctions"},
    {16, "ModelID"},
    {18, "CanonAFInfo"},
    {19, "ThumbnailImageValidArea"},
    {21, "SerialNumberFormat"},
    {26, "SuperMacro"},
    {28, "DateStampMode"},
    {29, "MyColors"},
    {30, "FirmwareRevision"},
    {35, "Categories"},
    {36, "FaceDetect1"},
    {37, "FaceDetect2"},
    {38, "CanonAFInfo2"},
    {40, "ImageUniqueID"},
    {41, "CameraWhiteBalance"},
    {129, "RawDataOffset"},
    {131, "OriginalDecisionDataOffset"},
    {144, "CustomFunctions1D"},
    {145, "PersonalFunctions"},
    {146, "PersonalFunctionValues"},
    {147, "CanonFileInfo"},
    {148, "AFPointsInFocus1D"},
    {149, "LensModel"},
    {150, "SerialInfo"},
    {151, "DustRemovalData"},
    {152, "CropInfo"},
    {153, "CustomFunctions2"},
    {154, "AspectInfo"},
    {160, "ProccessingInfo"},
    {161, "ToneCurveTable"},
    {162, "SharpnessTable"},
    {163, "SharpnessFreqTable"},
    {164, "WhiteBalanceTable"},
    {169, "ColorBalance"},
    {170, "MeasuredColor"},
    {174, "ColorTemperature"},
    {176, "CanonFlags"},
    {177, "ModifiedInfo"},
    {178, "ToneCurveMatching"},
    {179, "WhiteBalanceMatching"},
    {180, "ColorSpace"},
    {182, "PreviewImageInfo"},
    {208, "VRDOffset"},
    {224, "SensorInfo"},
    {6160, "ImageInfo"},
    {16385, "ColorBalance"},
    {16387, "ColorInfo"},
};

static_assert(std::ranges::is_sorted(makerNoteNames, {}, &MakerNoteName::tag));

struct OrientationByte {
    unsigned modelId;
    unsigned byte;
};

constexpr OrientationByte orientationBytes[] = {
    {0x80000169, 48}, {0x80000176, 48}, {0x80000190, 48}, {0x80000213, 39},  {0x80000218, 49},
    {0x80000252, 49}, {0x80000254, 48}, {0x80000261, 49}, {0x80000270, 53},  {0x80000281, 53},
    {0x80000286, 56}, {0x80000287, 54}, {0x80000288, 56}, {0x80000302, 131},
};

static_assert(std::ranges::is_sorted(orientationBytes, {}, &OrientationByte::modelId));

/// This model moved the byte with its firmware 3.7.5.
constexpr unsigned movedOrientationModel = 0x80000250;

constexpr unsigned greenFirstModels[] = {0x02490000, 0x03110000, 0x03330000, 0x03360000, 0x80000188, 0x80000218,
                                         0x80000250, 0x80000261, 0x80000270, 0x80000286, 0x80000287, 0x80000327};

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

const Cr2Margins* cr2Margins(unsigned modelId) {
    const auto found = std::ranges::lower_bound(cr2MarginRules, modelId, {}, &Cr2Margins::modelId);
    return found != std::end(cr2MarginRules) && found->modelId == modelId ? &*found : nullptr;
}

QByteArray cr2MakerNoteName(unsigned tag) {
    const auto found = std::ranges::lower_bound(makerNoteNames, tag, {}, &MakerNoteName::tag);
    if (found != std::end(makerNoteNames) && found->tag == tag)
        return found->name;
    return "Unknown (" + QByteArray::number(tag) + ")";
}

std::optional<unsigned> cameraOrientationByte(unsigned modelId, std::optional<unsigned> firmware) {
    if (modelId == movedOrientationModel) {
        if (!firmware)
            return std::nullopt;
        return *firmware > 374 ? 49u : 53u;
    }
    const auto found = std::ranges::lower_bound(orientationBytes, modelId, {}, &OrientationByte::modelId);
    if (found != std::end(orientationBytes) && found->modelId == modelId)
        return found->byte;
    return std::nullopt;
}

bool cr2GreenFirst(unsigned modelId) {
    return among(modelId, greenFirstModels);
}

const HeaderlessCamera* headerlessCamera(qint64 fileSize) {
    const auto found = std::ranges::find(headerless, fileSize, &HeaderlessCamera::fileSize);
    return found == std::end(headerless) ? nullptr : &*found;
}

} // namespace Nirax::Document::FileFormat::Canon
