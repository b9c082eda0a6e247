#pragma once

#include <string>

namespace bottles {

// The task files that ship in examples/, and what bottles-solve answers for the worked example;
// one copy for every test that runs them.
inline const std::string ExamplesDir = EXAMPLES_DIR;
inline const std::string ExampleFile = ExamplesDir + "/example.txt";
inline const std::string ExampleResult = "Минимальное время: 13 достигается перестановкой 3 1 2\n";

} // namespace bottles
