// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PrintRect.h"

namespace stepcore {

PrintEdges printEdges(int dpiX, int dpiY, int pageWidth, int pageHeight)
{
    // At 600 dpi this gives left 600, top 300, and right at the page width less 300.
    return PrintEdges{dpiX, dpiY / 2, pageWidth - dpiX / 2, pageHeight / 2};
}

} // namespace stepcore
