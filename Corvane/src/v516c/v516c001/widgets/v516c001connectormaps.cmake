# The V516C-001 connector map panel and its nine sheets.
corvane_add_sources(v516c001
  v516c001connectormaps.cpp v516c001connectormaps.h
  v516c001connectormappanel.cpp v516c001connectormappanel.h
)
