# The program shell: start-up and shutdown, logging, the main window and the slots of the
# application, one source file per area.
corvane_add_sources(corvane_app
  application.cpp application.h
  application_connection.cpp
  application_console.cpp
  application_files.cpp
  application_navigation.cpp
  application_tcp.cpp
  application.qrc
  cvnlogappender.cpp cvnlogappender.h
  headlessmessageboxes.cpp headlessmessageboxes.h
  mainwindow.cpp mainwindow.h
  singleinstance.cpp singleinstance.h
)
