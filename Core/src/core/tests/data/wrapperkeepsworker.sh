#!/bin/sh
# A tool wrapper as some are installed (pdftk starting its Java machine, say): it starts its
# worker as a child, not by exec, and waits for it. The worker writes its process id to the file
# named first, then runs for ten minutes.
sh -c 'echo $$ > "$1.part" && mv "$1.part" "$1" && exec sleep 600' worker "$1"
