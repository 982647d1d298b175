#pragma once

// The .tst reader and writer.
