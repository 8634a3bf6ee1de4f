// Builds the precompiled header every test class reuses.
