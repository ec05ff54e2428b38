#pragma once

namespace effects {

// The template "doDrimsel": the win celebration's burst of gold sparks, which plays once
// and removes itself. Registered once; a later call keeps the first.
void registerDrimselBurst();

}  // namespace effects
