# Sourced by the browser checks, to collect what they need and is missing:
#   need_commands chromium pdftotext ...   commands on the PATH
#   need_puppeteer SOURCE_DIR              puppeteer-core from npm ci
#   missing+=" what"                       anything else
#   skip_if_anything_missing
# which skips the check (exit 77), or fails it where AUFGABEN_REQUIRE_BROWSER=1,
# as in CI.
missing=

need_commands() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || missing+=" $tool"
    done
}

need_puppeteer() {
    [[ -d $1/node_modules/puppeteer-core ]] || missing+=" puppeteer-core (npm ci)"
}

skip_if_anything_missing() {
    [[ -z $missing ]] && return
    if [[ ${AUFGABEN_REQUIRE_BROWSER:-0} == 1 ]]; then
        echo "missing:$missing" >&2
        exit 1
    fi
    echo "skipped, missing:$missing" >&2
    exit 77
}
