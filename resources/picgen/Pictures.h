// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <utility>
#include <vector>

namespace picgen {

class Captions;

using NamedPicture = std::pair<QString, QImage>;

// The 26 pictures of the main window's picture set, in load order, with their captions
// in the language of `captions`.
std::vector<NamedPicture> pictureSet(Captions &captions);

// The 16 globe frames "W1".."W16" rendered from a land mask (rows of '0'/'1',
// row 0 at latitude +90, column 0 at longitude -180), then "Logo", "Badge"
// and "MAINICON".
std::vector<NamedPicture> otherPictures(const std::vector<QString> &landMask);

} // namespace picgen
