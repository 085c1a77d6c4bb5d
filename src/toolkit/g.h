// Every utility function of G, for files that use several topics.
#pragma once

#include "toolkit/collections.h"
#include "toolkit/digit_text.h"
#include "toolkit/layers.h"
#include "toolkit/numbers.h"
#include "toolkit/objects.h"
#include "toolkit/random_draws.h"
#include "toolkit/screen_metrics.h"
#include "toolkit/text_markers.h"
#include "toolkit/vectors.h"
