// The scripts that belong to no mission: the opening, and what characters say when they have no work to offer.
#pragma once

#include "definitions/dialog_step.h"

namespace G {

extern const Script seq_beginning;
extern const Script seq_mayor1;
extern const Script seq_malah;
extern const Script seq_zoe;
extern const Script seq_anya1;
extern const Script seq_anya2;
extern const Script seq_trucker2a;
extern const Script seq_bruce1;
extern const Script seq_nomorecontent;

}  // namespace G
