// What each program of this folder defines. All three run on the main thread, in a sandbox and under an application.
#pragma once

#include <QByteArrayList>

namespace Nirax::Fuzz {

/// Small valid inputs, made by the program's own writers.
QByteArrayList seeds();

/// Inputs that others wrote, valid or not; none where the sample files are absent.
QByteArrayList samples();

/// Does with the bytes all that the program would. False when it refused them.
bool attack(const QByteArray& bytes);

/// Makes a finding of a broken promise.
void insist(bool kept, const char* promise);

} // namespace Nirax::Fuzz
