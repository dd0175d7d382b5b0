#!/bin/sh
# A CUPS backend for the printing tests: it keeps the document a printer on the queue would
# receive (the PDF after the scheduler's filters) in the file its device URI names,
# "tamrelo-pdf:/folder/queue.pdf", readable by everyone, and the job's options beside it in
# queue.pdf.options. The PDF appears whole when the job ends, after its options.
if [ $# -eq 0 ]; then
    echo 'file tamrelo-pdf "Unknown" "Tamrelo test output"'
    exit 0
fi
target=${DEVICE_URI#tamrelo-pdf:}
printf '%s\n' "$5" > "$target.options" || exit 1
chmod 644 "$target.options"
if [ $# -ge 6 ]; then
    cat "$6" > "$target.part" || exit 1
else
    cat > "$target.part" || exit 1
fi
chmod 644 "$target.part"
mv "$target.part" "$target"
