# V516C-001 controls, section and front panels; the pictures and panel icons.
corvane_add_sources(v516c001
  ../resources/v516c001.qrc
  v516c001widgets.cpp v516c001widgets.h
  v516c001rtspanel.cpp v516c001rtspanel.h
  v516c001sectionpanels.cpp v516c001sectionpanels.h
  v516c001frontpanel.cpp v516c001frontpanel.h
)
