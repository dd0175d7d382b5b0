#!/usr/bin/env bash
# Starts or stops a private CUPS scheduler for the printing tests. Everything lives under the
# given folder (its configuration, spool, socket, programs and output); the machine's own
# printing is left alone. Its queues hand each job's final PDF to pdf-backend.sh, which keeps it
# as out/<queue>.pdf:
#   tamrelo-whole     prints on the whole A4 sheet
#   tamrelo-margins   leaves 12 pt left, 18 pt top, 8 pt right and 20 pt bottom of the upright
#                     sheet, and turns landscape pages anticlockwise (Plus90)
#   tamrelo-turned    the same margins, turning landscape pages clockwise (Minus90)
#   tamrelo-twosided  the whole sheet, printing both sides unless a job says otherwise, as many
#                     office printers are set up
#   tamrelo-subpoint  margins in fractions of a point: 9.72 pt left, 17.64 top, 7.37 right and
#                     12.48 bottom
#   tamrelo-usletter  prints on Letter unless told otherwise, leaving 18 pt left and right and
#                     36 pt top and bottom
# Queues of real printers, from the PPDs their Debian drivers give, each handing on the PDF that
# the scheduler's own filter (pdftopdf) makes for that printer from a job and its options:
#   tamrelo-ppd-hp4250    HP LaserJet 4250 PostScript: Letter by default, envelopes (EnvDL,
#                         EnvC5, Env10) upright, a manual tray, an Envelope media type, Plus90
#   tamrelo-ppd-t2500     HP Designjet T2500 PostScript: A4, a manual feed, Minus90
#   tamrelo-ppd-c88       Epson Stylus C88 through Gutenprint: Letter by default, C5/C6/DL
#                         envelopes, any size, and a driver that shrinks pages unless told
#                         StpiShrinkOutput=Crop
#   tamrelo-ppd-driverless  a driverless (IPP Everywhere) queue: the PPD the scheduler makes from
#                         what an IPP printer says of itself (here the HP 4250 queue's own IPP
#                         answers: Letter, EnvDL/EnvC5/Env10, trays, an Envelope media type)
# Every test printer takes A4 and Letter; the queues sort after tamrelo-margins, which the print
# dialog offers first unless a test names another default.
# Usage: cups-queue.sh start|stop FOLDER
set -euo pipefail

action=$1
root=$(mkdir -p "$2" && cd "$2" && pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

stop() {
    if [[ -f "$root/cupsd.pid" ]]; then
        local pid
        pid=$(cat "$root/cupsd.pid")
        kill "$pid" 2>/dev/null || true
        # It writes its cache as it ends: the folder is only free to remove once it has gone.
        for _ in $(seq 100); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        rm -f "$root/cupsd.pid"
    fi
}

# A PPD for a printer that takes PDF on A4 and Letter: the imageable area of A4 ("left bottom
# right top" in points from the sheet's lower left corner), the landscape turn, the default of its
# two-sided printing (or none), the default paper (A4 unless given) and the imageable area of
# Letter (its whole sheet unless given).
ppd() {
    local paper=${4:-A4} letter=${5:-0 0 612 792}
    cat <<PPD
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "TAMRELO.PPD"
*Manufacturer: "Tamrelo"
*Product: "(Tamrelo test printer)"
*ModelName: "Tamrelo test printer"
*ShortNickName: "Tamrelo test printer"
*NickName: "Tamrelo test printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: $2
*TTRasterizer: Type42
*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: $paper
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: $paper
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: $paper
*ImageableArea A4/A4: "$1"
*ImageableArea Letter/US Letter: "$letter"
*DefaultPaperDimension: $paper
*PaperDimension A4/A4: "595 842"
*PaperDimension Letter/US Letter: "612 792"
PPD
    if [[ -n "${3:-}" ]]; then
        cat <<PPD
*OpenUI *Duplex/2-Sided Printing: PickOne
*OrderDependency: 10 AnySetup *Duplex
*DefaultDuplex: $3
*Duplex None/Off: "<</Duplex false>>setpagedevice"
*Duplex DuplexNoTumble/Long Edge: "<</Duplex true/Tumble false>>setpagedevice"
*Duplex DuplexTumble/Short Edge: "<</Duplex true/Tumble true>>setpagedevice"
*CloseUI: *Duplex
PPD
    fi
}

if [[ "$action" == stop ]]; then
    stop
    exit 0
fi

stop
rm -rf "$root/spool" "$root/cache" "$root/state" "$root/log" "$root/out" "$root/ppd" \
    "$root/serverbin"
mkdir -p "$root/spool" "$root/cache" "$root/state" "$root/log" "$root/out" "$root/ppd" \
    "$root/serverbin/backend"
chmod 1777 "$root/out"
for part in filter daemon notifier cgi-bin monitor driver; do
    [[ -e "/usr/lib/cups/$part" ]] && ln -s "/usr/lib/cups/$part" "$root/serverbin/$part"
done
install -m 755 "$here/pdf-backend.sh" "$root/serverbin/backend/tamrelo-pdf"
# The driverless queue is made over IPP, which needs the scheduler's ipp backend.
ln -s /usr/lib/cups/backend/ipp "$root/serverbin/backend/ipp"

cat > "$root/cupsd.conf" <<CONF
Listen $root/cups.sock
LogLevel warn
# Tests count the jobs a queue received: none may drop out of the history (500 by default).
MaxJobs 0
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
ServerBin $root/serverbin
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

cupsd -f -c "$root/cupsd.conf" -s "$root/cups-files.conf" > "$root/log/cupsd.out" 2>&1 &
echo $! > "$root/cupsd.pid"
export CUPS_SERVER=$root/cups.sock
for _ in $(seq 50); do
    lpstat -r >/dev/null 2>&1 && break
    sleep 0.2
done

ppd "0 0 595 842" Plus90 > "$root/ppd/tamrelo-whole.ppd"
ppd "12 20 587 824" Plus90 > "$root/ppd/tamrelo-margins.ppd"
ppd "12 20 587 824" Minus90 > "$root/ppd/tamrelo-turned.ppd"
ppd "0 0 595 842" Plus90 DuplexNoTumble > "$root/ppd/tamrelo-twosided.ppd"
ppd "9.72 12.48 587.63 824.36" Plus90 > "$root/ppd/tamrelo-subpoint.ppd"
ppd "18 36 577 806" Plus90 "" Letter "18 36 594 756" > "$root/ppd/tamrelo-usletter.ppd"
# A real printer's PPD from its driver, ending its filter chain at the PDF the printer is sent.
real_ppd() {
    "/usr/lib/cups/driver/$1" cat "$2"
    echo '*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"'
}
queues=(tamrelo-whole tamrelo-margins tamrelo-turned tamrelo-twosided tamrelo-subpoint
        tamrelo-usletter)
while read -r queue driver model; do
    if real_ppd "$driver" "$model" > "$root/ppd/$queue.ppd" 2>/dev/null; then
        queues+=("$queue")
    else
        echo "cups-queue.sh: no $model: the printer drivers are not installed" >&2
    fi
done <<QUEUES
tamrelo-ppd-hp4250 postscript-hp postscript-hp:0/ppd/hplip/HP/hp-laserjet_4250-ps.ppd
tamrelo-ppd-t2500 postscript-hp postscript-hp:0/ppd/hplip/HP/hp-designjet_t2500-postscript.ppd
tamrelo-ppd-c88 gutenprint.5.3 gutenprint.5.3://escp2-c88/expert
QUEUES
for queue in "${queues[@]}"; do
    lpadmin -p "$queue" -E -v "tamrelo-pdf:$root/out/$queue.pdf" -P "$root/ppd/$queue.ppd" 2>/dev/null
done
# The scheduler asks the printer at the IPP address for its attributes and writes the PPD; the
# queue then hands its PDF to the test backend like the others.
if [[ -f "$root/ppd/tamrelo-ppd-hp4250.ppd" ]]; then
    socket=$(printf '%s' "$root/cups.sock" | sed 's|/|%2F|g')
    queue=tamrelo-ppd-driverless
    if lpadmin -p "$queue" -E -v "ipp://$socket/printers/tamrelo-ppd-hp4250" -m everywhere; then
        lpadmin -p "$queue" -v "tamrelo-pdf:$root/out/$queue.pdf"
    else
        echo "cups-queue.sh: the driverless queue could not be made" >&2
    fi
fi
lpstat -p
