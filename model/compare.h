#pragma once

#include "model/request.h"
#include "model/result.h"

namespace tavrino::model {

// The one comparison every front end shows: each input read on its own, its error kept beside
// it, and everything computed that the inputs that read allow. Throws only what nobody expects
// (a numtext::Exception of the window's pass is kept in the result's window pass).
Result compare(const Request& request);

} // namespace tavrino::model
