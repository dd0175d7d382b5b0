#!/usr/bin/env bash
# Starts or stops a private CUPS scheduler with one cups-pdf queue for the printing tests.
# Everything lives under the given folder (its own configuration, spool and socket); only the
# queue's cups-pdf configuration goes where cups-pdf reads it, under a name of its own.
# Usage: cups-queue.sh start|stop FOLDER
set -euo pipefail

action=$1
root=$(mkdir -p "$2" && cd "$2" && pwd)
queue=tamrelotest
pdf_conf=/etc/cups/cups-pdf-$queue.conf

stop() {
    if [[ -f "$root/cupsd.pid" ]]; then
        kill "$(cat "$root/cupsd.pid")" 2>/dev/null || true
        rm -f "$root/cupsd.pid"
    fi
    rm -f "$pdf_conf"
}

if [[ "$action" == stop ]]; then
    stop
    exit 0
fi

stop
rm -rf "$root/spool" "$root/cache" "$root/state" "$root/log" "$root/out" "$root/ppd"
mkdir -p "$root/spool" "$root/cache" "$root/state" "$root/log" "$root/out" "$root/ppd"
chmod 1777 "$root/out"

cat > "$root/cupsd.conf" <<CONF
Listen $root/cups.sock
LogLevel warn
WebInterface No
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess default
  JobPrivateValues default
  SubscriptionPrivateAccess default
  SubscriptionPrivateValues default
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat > "$root/cups-files.conf" <<CONF
ServerRoot $root
RequestRoot $root/spool
CacheDir $root/cache
StateDir $root/state
TempDir $root/spool
ErrorLog $root/log/error_log
AccessLog $root/log/access_log
PageLog $root/log/page_log
SystemGroup root
User lp
Group lp
CONF
cat > "$pdf_conf" <<CONF
Out $root/out
AnonDirName $root/out
Grp lp
CONF

cupsd -f -c "$root/cupsd.conf" -s "$root/cups-files.conf" > "$root/log/cupsd.out" 2>&1 &
echo $! > "$root/cupsd.pid"
export CUPS_SERVER=$root/cups.sock
for _ in $(seq 50); do
    lpstat -r >/dev/null 2>&1 && break
    sleep 0.2
done
lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
lpstat -p "$queue"
