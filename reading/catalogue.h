// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "reading/cardinfo.h"

namespace orvessa {

// Fills every record of the catalogue from the texts compiled into the
// program. Calling it again stores the same values again.
void LoadCards(CardCatalogue &cards);

} // namespace orvessa
