#!/bin/bash
# The emulated PC's first process. It mounts what a job needs, runs the job that the host left in its
# share and powers off. Its output is the guest's console, which the host keeps in a log file.
export PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root

# The initial RAM disk may have mounted some of these already.
for mount in proc:/proc sysfs:/sys devtmpfs:/dev devpts:/dev/pts tmpfs:/dev/shm tmpfs:/tmp; do
    mkdir -p "${mount#*:}"
    mountpoint -q "${mount#*:}" || mount -t "${mount%%:*}" "${mount%%:*}" "${mount#*:}"
done
ip link set lo up

modprobe 9pnet_virtio
modprobe 9p
mkdir -p /mnt/tree /mnt/share
options=trans=virtio,version=9p2000.L,msize=1048576
mount -t 9p -o "$options,ro" tree /mnt/tree
mount -t 9p -o "$options" share /mnt/share

echo "guest up" >/mnt/share/up
if [[ -f /mnt/share/job ]]; then
    bash /mnt/share/job >/mnt/share/job.log 2>&1
    echo $? >/mnt/share/status
else
    echo "no job" >&2
fi
sync
echo o >/proc/sysrq-trigger
sleep 60
